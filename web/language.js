// The game speaks the browser's languages, in the player's order: they become
// LANGUAGE, the list the game reads on the desktop too ("pt-BR" as "pt_BR").
// A language chosen in the game's settings still comes first.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var languages = (typeof navigator === 'object' && navigator.languages) || [];
  var list = languages.filter(function (name) { return /^[A-Za-z]{2,3}(-[A-Za-z0-9]+)*$/.test(name); })
    .map(function (name) { return name.replace(/-/g, '_'); });
  if (list.length > 0)
    ENV.LANGUAGE = list.join(':');
});
