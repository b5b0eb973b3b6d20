"""ServeurHttpEssai with its journals: the traces and the exchanges written
for requests sent by curl and raw sockets, the page log.html read by curl
(a GET that names an action or a POST without the page's token changes
nothing, the page's token does), its forms used in headless Chromium, and
the viewer page of the exchanges driven there (sort, colour queries,
hiding, hours, a hostile path shown as text)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serveur_essai import Client, Echecs, Serveur  # noqa: E402

BINAIRE = sys.argv[1]
echecs = Echecs()


def curl(*arguments):
    r = subprocess.run(["curl", "-s", "--max-time", "20"] + list(arguments), capture_output=True)
    return r.stdout


def lire(chemin):
    with open(chemin, "rb") as f:
        return f.read()


def attendre(chemin, condition):
    """The file's text once the condition holds: the server writes its
    journals just after the answer has gone, in its own process."""
    fin = time.time() + 10
    while True:
        texte = lire(chemin).decode("utf-8") if os.path.exists(chemin) else ""
        if condition(texte) or time.time() > fin:
            return texte
        time.sleep(0.05)


def brut(port, requete):
    client = Client(port)
    client.envoyer(requete)
    reponse = client.reponse()
    client.fermer()
    return reponse


dossier = tempfile.mkdtemp()
journaux = os.path.join(dossier, "Journaux", "ServeurHttp")
jour = time.strftime("%Y-%m-%d")

with Serveur(BINAIRE, "--journaux", dossier, "--proxys", "127.0.0.1", echecs=echecs) as serveur:
    u = serveur.url
    traces = os.path.join(journaux, "Traces", jour + ".txt")

    # Traces of a GET with a query, then of a POST whose body is "é".
    curl("-H", "Authorization: Basic c2VjcmV0", u + "/bonjour?x=1")
    texte = attendre(traces, lambda t: t.endswith("hello hello hello\r\n"))
    lignes = texte.split("\r\n")
    echecs.verifier(lignes[0].endswith("), " + "<" * 49) and " (#" in lignes[0], "ligne d'en-tête : %r" % lignes[0])
    echecs.egal(lignes[1], "GET /bonjour?x=1 HTTP/1.1", "ligne de requête")
    echecs.verifier("Authorization: ***" in lignes and "c2VjcmV0" not in texte, "Authorization masqué : %r" % texte)
    echecs.verifier(any(l.endswith("), " + ">" * 49) for l in lignes), "ligne de réponse")
    echecs.verifier(texte.endswith("\r\nhello hello hello\r\n"), "corps de la réponse : %r" % texte[-80:])
    os.remove(traces)
    curl("--data-binary", "\u00e9".encode("utf-8"), "-H", "Content-Type: text/plain", u + "/champs")
    # The whole exchange is traced (the answer's body last) before the file goes.
    echecs.verifier("\r\n..\r\n" in attendre(traces, lambda t: "corps 2" in t), "corps é tracé en deux points")
    os.remove(traces)
    curl(u + "/tRaCe")
    echecs.verifier(not os.path.exists(traces), "chemin Trace non tracé")

    # The exchanges: five more answers from several addresses.
    curl("-H", "X-Forwarded-For: 10.0.0.1", u + "/bonjour")
    curl("-H", "X-Forwarded-For: 10.0.1.7", u + "/prive")
    curl("-H", "X-Forwarded-For: 192.168.1.2", u + "/bonjour")
    brut(serveur.port, b"GET /\"</SCRIPT><script>alert(1)</script> HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n")
    curl("-H", "X-Forwarded-For: 10.0.0.9", u + "/nulle")
    fichier_evenements = os.path.join(journaux, "Evenements", jour + ".log")
    attendre(fichier_evenements, lambda t: t.count("AjouterEvenement (\"") >= 8)
    evenements = lire(fichier_evenements)
    echecs.verifier(evenements.startswith(b"\xef\xbb\xbf<HTML>"), "page des échanges")
    echecs.verifier(evenements.endswith(b"\r\n</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n"), "pied des échanges")
    echecs.verifier(b"</SCRIPT><script>" not in evenements, "chemin hostile filtré")
    echecs.egal(evenements.count(b"AjouterEvenement (\""), 8, "un enregistrement par réponse")

    # log.html by curl.
    liste = curl(u + "/log.html").decode("utf-8")
    echecs.verifier(liste.startswith("<B>Journaux disponibles : </B><BR>- <a href=/log.html?n=Evenements>"), liste)
    saisie_desactive = ("- <a href=/log.html?n=Saisie><B>Saisie</B></a> - Le journal est désactivé. "
                        "<form method=post action=\"/log.html\" style=\"display:inline\">"
                        "<input type=hidden name=n value=\"Saisie\"><input type=hidden name=a value=activer>")
    echecs.verifier(saisie_desactive in liste, liste)

    def jeton(page):
        trouve = re.search(r'name=jeton value="([0-9a-f]{32})"', page)
        return trouve.group(1) if trouve else ""

    def statut(*arguments):
        return curl("-o", "/dev/null", "-w", "%{http_code}", *arguments)

    # What a crawler or a page of another site sends changes nothing.
    echecs.egal(statut(u + "/log.html?n=Saisie&a=activer"), b"405", "GET qui nomme une action")
    echecs.egal(statut("--data", "n=Saisie&a=activer", u + "/log.html"), b"403", "POST sans jeton")
    echecs.egal(statut("--data", "n=Saisie&a=activer&jeton=" + "0" * 32, u + "/log.html"), b"403", "jeton inventé")
    echecs.verifier(saisie_desactive in curl(u + "/log.html").decode("utf-8"), "Saisie toujours désactivé")
    # The page's token, once.
    corps = "n=Saisie&a=activer&jeton=" + jeton(liste)
    apres = curl("--data", corps, u + "/log.html").decode("utf-8")
    echecs.verifier("<B>Saisie</B></a> - Le journal est activé. " in apres, apres)
    echecs.egal(statut("--data", corps, u + "/log.html"), b"403", "jeton déjà servi")
    curl("--data", "n=Saisie&a=desactiver&jeton=" + jeton(apres), u + "/log.html")
    fichiers = curl(u + "/log.html?n=Evenements").decode("utf-8")
    echecs.verifier("log du " + jour in fichiers and "effacer" not in fichiers, fichiers)
    entetes = curl("-i", u + "/log.html?n=Evenements&d=" + jour).decode("utf-8", "replace")
    echecs.verifier("Content-Type: text/html; charset=UTF-8" in entetes, entetes[:300])
    echecs.egal(curl("-s", "-o", "/dev/null", "-w", "%{http_code}", u + "/log.html?n=Evenements&d=..%2F..%2Fx"),
                b"404", "d hors du journal")
    echecs.egal(curl("-o", "/dev/null", "-w", "%{http_code}", "--interface", "127.0.0.2", u + "/log.html"), b"403",
                "depuis 127.0.0.2")

    # The viewer page in headless Chromium.
    try:
        from selenium import webdriver
    except ImportError:
        sys.path.append("/usr/lib/python3/dist-packages")
        from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait

    def perime(element):
        # The old page gone: while it is being replaced, the driver may
        # answer that the element's node no longer belongs to the document
        # rather than that the element is stale; both mean it is gone.
        def predicat(_):
            try:
                element.is_enabled()
                return False
            except StaleElementReferenceException:
                return True
            except WebDriverException as e:
                if "does not belong to the document" in str(e):
                    return True
                raise
        return predicat

    options = webdriver.ChromeOptions()
    for option in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"):
        options.add_argument(option)
    # chromedriver's port drawn below the ephemeral range: Selenium's own
    # choice, from bind(0), can be taken by another test's outgoing connection
    # before chromedriver listens on it.
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "tests"))
    from port_libre import port_libre
    service = Service(executable_path=shutil.which("chromedriver"), port=port_libre())
    navigateur = webdriver.Chrome(options=options, service=service)
    try:
        # The page's own form, clicked: "Saisie" on, then off again.
        navigateur.get(u + "/log.html")
        for etat in ("désactivé", "activé"):
            ligne = [l for l in navigateur.find_element(By.TAG_NAME, "body").text.split("\n") if l.startswith("- Saisie")]
            echecs.verifier(ligne and ("Le journal est %s." % etat) in ligne[0], "Saisie %s : %r" % (etat, ligne))
            bouton = navigateur.find_element(By.XPATH, "//form[input[@name='n' and @value='Saisie']]//button")
            bouton.click()
            # The answer replaces the page: wait for the old one to go, then
            # for the new one's list (a look in between finds neither).
            WebDriverWait(navigateur, 10).until(perime(bouton))
            WebDriverWait(navigateur, 10).until(
                lambda n: n.find_elements(By.XPATH, "//b[text()='Journaux disponibles : ']"))
        ligne = [l for l in navigateur.find_element(By.TAG_NAME, "body").text.split("\n") if l.startswith("- Saisie")]
        echecs.verifier(ligne and "Le journal est désactivé." in ligne[0], "Saisie rebasculé : %r" % ligne)

        nombre = lire(os.path.join(journaux, "Evenements", jour + ".log")).count(b"AjouterEvenement (\"")
        navigateur.get(u + "/log.html?n=Evenements&d=" + jour)
        entetes = [e.text for e in navigateur.find_elements(By.CSS_SELECTOR, "#Evenements th")]
        echecs.egal(entetes, ["Heure", "IP", "Méthode", "Requête", "Statut", "Session", "Système", "Navigateur",
                              "Message", "XForwaded-For"], "colonnes")

        def lignes_table():
            return [[c.text for c in l.find_elements(By.TAG_NAME, "td")] + [l.get_attribute("data-requete")]
                    for l in navigateur.find_elements(By.CSS_SELECTOR, "#Evenements tr")[1:]]

        depart = lignes_table()
        echecs.egal(len(depart), nombre, "une ligne par enregistrement")
        echecs.verifier(any("SCRIPT" in l[3] for l in depart), "le chemin hostile est un texte")
        echecs.egal(navigateur.execute_script("return document.getElementsByTagName('script').length"), 2,
                    "aucun script ajouté")
        navigateur.find_elements(By.CSS_SELECTOR, "#Evenements th")[4].click()
        triees = lignes_table()
        statuts = [int(l[4]) for l in triees]
        echecs.egal(statuts, sorted(statuts), "tri par statut")
        for statut in set(statuts):
            ordre = [l[0] + l[1] + l[3] for l in triees if int(l[4]) == statut]
            echecs.egal(ordre, [l[0] + l[1] + l[3] for l in depart if int(l[4]) == statut],
                        "ordre d'arrivée à statut égal %d" % statut)
        couleurs = set(l.value_of_css_property("background-color")
                       for l in navigateur.find_elements(By.CSS_SELECTOR, "#Evenements tr")[1:])
        echecs.egal(couleurs, {"rgba(255, 255, 255, 1)", "rgba(243, 243, 243, 1)"}, "fonds alternés")

        navigateur.find_element(By.ID, "Adresse1").send_keys("10.0.*")
        navigateur.find_element(By.ID, "Appliquer").click()
        for l in lignes_table():
            echecs.egal(l[-1], "1" if l[1].startswith("10.0.") else "0", "requête 10.0.* : %r" % l)
        couleur = navigateur.find_element(By.CSS_SELECTOR, "#Evenements tr.Requete1 td").value_of_css_property("color")
        echecs.egal(couleur, "rgba(0, 128, 0, 1)", "vert")
        navigateur.find_element(By.ID, "Masquer").click()
        echecs.egal(len(lignes_table()), 3, "lignes masquées")
        navigateur.find_element(By.ID, "Masquer").click()
        navigateur.find_element(By.ID, "HeureDebut").send_keys("23:59")
        navigateur.find_element(By.ID, "HeureFin").send_keys("23:59")
        navigateur.find_element(By.ID, "Appliquer").click()
        restantes = lignes_table()
        echecs.verifier(all(l[0].startswith("23:59") for l in restantes), "plage horaire : %r" % restantes)
        navigateur.find_element(By.ID, "HeureDebut").clear()
        navigateur.find_element(By.ID, "HeureFin").clear()
        navigateur.find_element(By.ID, "HeureDebut").send_keys("00:00")
        navigateur.find_element(By.ID, "HeureFin").send_keys("23:59")
        navigateur.find_element(By.ID, "Appliquer").click()
        echecs.egal(len(lignes_table()), nombre, "journée entière")
    finally:
        navigateur.quit()

shutil.rmtree(dossier, ignore_errors=True)

# A day's file past its cap under a flood of requests: every request still
# answered, the traces and the exchanges stop growing, one line at the end
# of each counts what was dropped (a row of the viewer in the exchanges'
# page, before its footer).
dossier = tempfile.mkdtemp()
journaux = os.path.join(dossier, "Journaux", "ServeurHttp")
PLAFOND = 20000
with Serveur(BINAIRE, "--journaux", dossier, "--taille-max-journal-jour", str(PLAFOND), echecs=echecs) as serveur:
    client = Client(serveur.port)
    statuts = []
    for i in range(400):
        client.envoyer(b"GET /bonjour?n=%d HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n" % i)
        statuts.append(client.reponse().split(b" ", 2)[1])
    client.fermer()
    echecs.egal(set(statuts), {b"200"}, "plafond des journaux : toutes les requêtes répondues")
    serveur.arreter()
jour = time.strftime("%Y-%m-%d")
for nom, fichier, fin in (("Traces", os.path.join(journaux, "Traces", jour + ".txt"), "jusqu'au fichier du lendemain\r\n"),
                          ("Evenements", os.path.join(journaux, "Evenements", jour + ".log"),
                           "\");\r\n</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n")):
    texte = lire(fichier).decode("utf-8")
    echecs.verifier(len(texte.encode()) < PLAFOND + 300, "%s : %d octets, plafond %d" % (nom, len(texte.encode()), PLAFOND))
    avis = re.findall(r"Taille maximale du fichier du jour atteinte \(%d octets\) : (\d+) lignes ignorées" % PLAFOND, texte)
    echecs.egal(len(avis), 1, "%s : une ligne compte les lignes ignorées" % nom)
    echecs.verifier(avis and int(avis[0]) > 100, "%s : lignes ignorées %r" % (nom, avis))
    echecs.verifier(texte.endswith(fin), "%s : fin %r" % (nom, texte[-120:]))
shutil.rmtree(dossier, ignore_errors=True)
echecs.terminer()
