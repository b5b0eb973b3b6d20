"""A teacher's input queued in the running program and left there: the
teacher logs in and sends one roll-call input, which the program queues for
the main server; the script does not follow it. Prints
    traitement=<n>
(the number under which the browser would follow it) and exits 1 when the
login or the queuing fails.

    python3 saisie_en_file.py <port> <login> <password> <source address>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import parcours_enseignant as pe  # noqa: E402


def main():
    port, login, mot_de_passe, source = sys.argv[1:5]
    professeur = pe.connecter(int(port), pe.PROFESSEURS, source, login, mot_de_passe)
    racine = pe.corps(professeur.appeler("SaisiePresence", "<SaisiePresence>%s</SaisiePresence>" %
                                         pe.signature(pe.ONGLET_PRESENCE)), "SaisiePresence")
    traitement = racine.find("Traitement")
    if traitement is None:
        raise pe.Echec("saisie non mise en file : %r" % pe.ET.tostring(racine)[:200])
    print("traitement=%s" % traitement.get("G"))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except pe.Echec as e:
        print("ÉCHEC : %s" % e)
        sys.exit(1)
