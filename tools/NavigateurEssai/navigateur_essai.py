"""Headless Chromium for the tests that look at the web spaces as a browser
does: Debian's chromium and chromedriver driven by the system's Selenium
(python3-selenium, so run the tests with /usr/bin/python3).

    from navigateur_essai import Navigateur, ServeurCommande, dossier_captures

    echecs = Echecs()
    captures = dossier_captures("pages_espaces")
    with ServeurCommande(binaire, echecs=echecs) as serveur, \\
            Navigateur(captures, javascript=False) as navigateur:
        navigateur.charger(serveur.url + "/professeur.html")
        echecs.verifier("Veuillez le réactiver." in navigateur.texte(), "noscript")
        navigateur.capture("professeur-sans-javascript")

- `ServeurCommande` starts a test server ("--port 0": it listens on a free
  port of 127.0.0.1 and prints "PRET <port>"), gives it a folder of the test
  for its journals when asked, sends it commands on its standard input
  (each answered "OK") and ends it by its process number, checking its clean
  exit (code 0, no sanitizer report).
- `Navigateur` is one headless Chromium with its own profile, JavaScript on
  or off, a chosen User-Agent or Chromium's own ("HeadlessChrome", which the
  space server reads as Chrome on Linux), and a fixed window size so that
  screenshots compare.
- Screenshots go to the folder `dossier_captures` gives: MK_DOSSIER_CAPTURES
  when set (the ctest entries set it to a folder of the build), else a new
  temporary folder; it is kept after the test so that a failure can be
  looked at, and its path is printed.
"""
import os
import sys
import tempfile
import time

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "app", "tests"))

from serveur_essai import Echecs, ServeurCommande  # noqa: E402,F401
from port_libre import port_libre  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.options import Options  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
DELAI_CHARGEMENT = 30


def dossier_captures(nom_essai):
    """The folder of the test's screenshots (created), printed once."""
    racine = os.environ.get("MK_DOSSIER_CAPTURES")
    if racine:
        dossier = os.path.join(racine, nom_essai)
        os.makedirs(dossier, exist_ok=True)
    else:
        dossier = tempfile.mkdtemp(prefix="captures-%s-" % nom_essai)
    print("captures : %s" % dossier, flush=True)
    return dossier


class Navigateur:
    """One headless Chromium, closed when the `with` block ends."""

    def __init__(self, captures, javascript=True, agent=None, largeur=1000, hauteur=700):
        self.captures = captures
        self.profil = tempfile.TemporaryDirectory(prefix="profil-chromium-")
        options = Options()
        options.binary_location = CHROMIUM
        for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         "--window-size=%d,%d" % (largeur, hauteur), "--user-data-dir=" + self.profil.name]:
            options.add_argument(argument)
        if agent:
            options.add_argument("--user-agent=" + agent)
        if not javascript:
            # The page's scripts do not run; the driver's own (texte, the
            # ready state) still do.
            options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # chromedriver's port drawn below the ephemeral range: Selenium's own
        # choice, from bind(0), can be taken by another test's outgoing connection
        # before chromedriver listens on it.
        self.pilote = webdriver.Chrome(service=Service(CHROMEDRIVER, port=port_libre()), options=options)

    def charger(self, url):
        """Opens the address and waits until the document is loaded."""
        self.pilote.get(url)
        fin = time.time() + DELAI_CHARGEMENT
        while self.executer("return document.readyState") != "complete":
            if time.time() > fin:
                raise RuntimeError("page non chargée en %d s : %s" % (DELAI_CHARGEMENT, url))
            time.sleep(0.05)

    def executer(self, script, *arguments):
        return self.pilote.execute_script(script, *arguments)

    def texte(self):
        """The text the page shows (noscript blocks included when
        JavaScript is off)."""
        return self.executer("return document.body ? document.body.innerText : ''")

    def source(self):
        return self.pilote.page_source

    def agent(self):
        return self.executer("return navigator.userAgent")

    def erreurs_console(self):
        return [e for e in self.pilote.get_log("browser") if e["level"] == "SEVERE"]

    def capture(self, nom):
        """Saves a screenshot as <nom>.png in the captures folder; its path."""
        chemin = os.path.join(self.captures, nom + ".png")
        if not self.pilote.save_screenshot(chemin) or os.path.getsize(chemin) == 0:
            raise RuntimeError("capture non écrite : %s" % chemin)
        return chemin

    def fermer(self):
        try:
            self.pilote.quit()
        finally:
            self.profil.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.fermer()
