/*
 * Turns lifecycle callbacks into text entries in the order they are called, so that several
 * instances sharing one log show how their callbacks interleave.
 */
#pragma once

#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace Quillaby::Platform::Testing
{

// Appends "<tag>:<callback>" to a shared log for every lifecycle callback.
class RecordingBehaviour : public Behaviour
{
public:
    RecordingBehaviour(std::vector<std::string>& log, std::string tag)
        : log(log), tag(std::move(tag))
    {
    }

    int Updates = 0;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update(float) override
    {
        ++Updates;
        Record("Update");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Record(const char* callback) { log.push_back(tag + ":" + callback); }

private:
    // Held by reference: the log has to outlive the behaviour, whose OnDestroy still writes to it.
    std::vector<std::string>& log;
    std::string tag;
};

} // namespace Quillaby::Platform::Testing
