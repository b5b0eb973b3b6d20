"""Prints a page of the spaces' server as a desktop browser gets it (its
User-Agent a recent Firefox's); exit 1, with the status, unless it answers
200.

    python3 page_navigateur.py <port> <path>
"""
import sys
import urllib.error
import urllib.request

FIREFOX = "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0"


def main():
    port, chemin = sys.argv[1], sys.argv[2]
    requete = urllib.request.Request("http://127.0.0.1:%s%s" % (port, chemin), headers={"User-Agent": FIREFOX})
    try:
        with urllib.request.urlopen(requete, timeout=60) as reponse:
            sys.stdout.write(reponse.read().decode("utf-8"))
    except urllib.error.HTTPError as e:
        print("statut", e.code)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
