#pragma once

#include <string>

namespace Quillaby::Platform::Gui
{
class Label;
}

namespace Quillaby
{

// A number on a label that counts up or down to each new value instead of
// jumping to it, over CountSeconds, through a tween of the label's object
// (the count is short; the window keeps stepping while it runs). The first
// value shows at once, and so does any value while the label is not shown.
// It ends on the value exactly.
class CountingNumber
{
public:
    static constexpr float CountSeconds = 0.6f;
    using Format = std::string (*)(int);

    explicit CountingNumber(Format format) : format(format) {}

    void Show(Platform::Gui::Label* label, int value);
    int Shown() const { return shown; }

private:
    void Write(int value);

    Platform::Gui::Label* label = nullptr;
    Format format;
    bool started = false;
    int shown = 0;
    int target = 0;
};

} // namespace Quillaby
