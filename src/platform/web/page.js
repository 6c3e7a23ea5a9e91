// The page's side of the game, run before the game starts: the data folder
// kept in the browser's persistent storage, the command line taken from the
// address, and the sound started by the first touch.
(function () {
  var dataFolder = '/yonkai';

  // index.html?--warp&0:0:18 runs the game as `yonkai --warp 0:0:18`.
  var words = location.search.replace(/^\?/, '').split('&').filter(Boolean).map(decodeURIComponent);
  Module.arguments = ['--data-dir', dataFolder].concat(words);

  // The store must hold what the last visit saved before the game opens it.
  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('yonkai-data-folder');
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('yonkai: cannot read the saved data from the browser: ' + error);
      }
      removeRunDependency('yonkai-data-folder');
    });
  });

  // One copy to the persistent storage at a time; a request during a copy
  // makes one more copy after it, so the newest files always land.
  var copying = false;
  var again = false;
  Module.yonkaiPersist = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        console.error('yonkai: cannot keep the saved data in the browser: ' + error);
      }
      if (again) {
        again = false;
        Module.yonkaiPersist();
      }
    });
  };
  // Whether every change so far is in the persistent storage.
  Module.yonkaiPersisted = function () {
    return !copying && !again;
  };
  window.addEventListener('pagehide', function () { Module.yonkaiPersist(); });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      Module.yonkaiPersist();
    }
  });

  // Browsers keep a page's sound suspended until the player touches it.
  function startSound() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') {
      audio.resume();
    }
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (name) {
    window.addEventListener(name, startSound, true);
  });
})();
