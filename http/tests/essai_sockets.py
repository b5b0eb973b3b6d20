"""ServeurHttpEssai driven by raw sockets: heads and bodies cut anywhere,
pipelined requests, what the head may not hold, limits, a client that sends
a byte a second. Each gets its answer or is closed, and the next client is
served."""
import os
import socket
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serveur_essai import Client, Echecs, Serveur  # noqa: E402

BINAIRE = sys.argv[1]
echecs = Echecs()


def suivant_servi(serveur, message):
    c = Client(serveur.port)
    c.envoyer(b"GET /bonjour HTTP/1.1\r\n\r\n")
    echecs.verifier(c.reponse().endswith(b"\r\n\r\nhello hello hello"), "client suivant servi après : " + message)
    c.fermer()


with Serveur(BINAIRE, "--delai-entete", "2", "--corps-max", "100000", echecs=echecs) as serveur:
    port = serveur.port

    # A head cut byte by byte, then a body in three pieces.
    c = Client(port)
    requete = b"POST /champs?y=1 HTTP/1.1\r\nConnection: keep-alive\r\nContent-Length: 10\r\n\r\n"
    for i in range(len(requete)):
        c.envoyer(requete[i:i + 1])
    for morceau in (b"x=", b"12", b"34&t=u"):
        c.envoyer(morceau)
        time.sleep(0.05)
    r = c.reponse()
    echecs.verifier(r.startswith(b"HTTP/1.1 200 OK") and b"x=[1234]\n" in r and b"corps 10\n" in r, "morceaux : %r" % r)

    # Pipelining: three requests in one write, three answers in order; the
    # last one closes.
    c.envoyer(b"GET /bonjour HTTP/1.1\r\nConnection: keep-alive\r\n\r\n"
              b"GET /nulle HTTP/1.1\r\nConnection: keep-alive\r\n\r\n"
              b"GET /kio HTTP/1.1\r\n\r\n")
    echecs.verifier(c.reponse().endswith(b"hello hello hello"), "pipeline 1")
    echecs.verifier(c.reponse().startswith(b"HTTP/1.1 404"), "pipeline 2")
    derniere = c.reponse()
    echecs.verifier(derniere.startswith(b"HTTP/1.1 200") and derniere.endswith(b"0123456789abcdef"), "pipeline 3")
    echecs.verifier(c.ferme_par_le_serveur(), "pipeline : fermée après Close")
    c.fermer()

    # A client that ends its sending after its request still gets the answer.
    c = Client(port)
    c.envoyer(b"GET /bonjour HTTP/1.0\r\n\r\n")
    c.s.shutdown(socket.SHUT_WR)
    echecs.verifier(c.reponse().endswith(b"hello hello hello"), "demi-fermeture")
    c.fermer()

    cas = [
        ("NUL", b"GET /bonjour\x00 HTTP/1.1\r\n\r\n", b"400"),
        ("CR seul", b"GET /bonjour HTTP/1.1\r\nX: a\rb\r\n\r\n", b"400"),
        ("ligne de 9 Kio", b"GET /" + b"a" * 9216 + b" HTTP/1.1\r\n\r\n", b"414"),
        ("300 lignes", b"GET /bonjour HTTP/1.1\r\n" + b"".join(b"X-%d: v\r\n" % i for i in range(300)) + b"\r\n",
         b"431"),
        ("longueur négative", b"POST /champs HTTP/1.1\r\nContent-Length: -5\r\n\r\n", b"400"),
        ("longueur énorme", b"POST /champs HTTP/1.1\r\nContent-Length: 99999999999999\r\n\r\n", b"413"),
        ("longueur débordante", b"POST /champs HTTP/1.1\r\nContent-Length: 999999999999999999999999\r\n\r\n", b"400"),
        ("longueur doublée", b"POST /champs HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 30\r\n\r\nx=1", b"400"),
        ("chunked", b"POST /champs HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nx=1\r\n0\r\n\r\n", b"501"),
        ("méthode inconnue", b"DELETE /bonjour HTTP/1.1\r\nConnection: keep-alive\r\n\r\n", b"501"),
        ("POST sans route", b"POST /nulle HTTP/1.1\r\nConnection: keep-alive\r\nContent-Length: 24\r\n\r\n"
                            b"GET /bonjour HTTP/1.1\r\n\r\n", b"404"),
    ]
    for nom, requete, statut in cas:
        c = Client(port)
        try:
            c.envoyer(requete)
        except (BrokenPipeError, ConnectionResetError):
            pass
        r = c.reponse()
        echecs.egal(r[9:12], statut, nom)
        echecs.verifier(b"\r\nConnection: Close\r\n" in r, nom + " : Connection: Close")
        echecs.verifier(c.ferme_par_le_serveur(), nom + " : fermée après la réponse")
        echecs.verifier(b"hello" not in c.tampon, nom + " : le reste n'est pas lu comme une requête")
        c.fermer()
        suivant_servi(serveur, nom)

    # A byte a second: the head is not complete within its delay (2 s).
    c = Client(port)
    debut = time.time()
    ferme = False
    for octet in b"GET /bonjour HTTP/1.1\r\nX: " + b"a" * 20:
        try:
            c.s.sendall(bytes([octet]))
        except (BrokenPipeError, ConnectionResetError):
            ferme = True
            break
        c.s.settimeout(1)
        try:
            if not c.s.recv(100):
                ferme = True
                break
        except socket.timeout:
            pass
        except ConnectionResetError:
            ferme = True
            break
    echecs.verifier(ferme and time.time() - debut < 6, "un octet par seconde : fermée en %.1f s" % (time.time() - debut))
    c.fermer()
    suivant_servi(serveur, "un octet par seconde")

    code, journal = serveur.arreter()

echecs.terminer()
