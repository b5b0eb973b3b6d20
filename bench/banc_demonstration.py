"""What the scripts of bench/ that run against the demonstration share: the
demonstration's own start (scripts/demonstration, whose signaler_echec
reports a start that failed) as a module, and the end of a run (the
program, then the simulated main server, stopped by their process numbers;
the temporary folder removed or kept).
"""
import importlib.machinery
import importlib.util
import os
import shutil
import sys

RACINE_SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def module_demonstration():
    """scripts/demonstration, a script without suffix, as a module: the
    same start as `make run`."""
    chemin = os.path.join(RACINE_SOURCE, "scripts", "demonstration")
    chargeur = importlib.machinery.SourceFileLoader("demonstration", chemin)
    spec = importlib.util.spec_from_loader("demonstration", chargeur)
    module = importlib.util.module_from_spec(spec)
    chargeur.exec_module(module)
    return module


def terminer(demonstration, dossier, garder):
    """Stops the demonstration and removes its folder (unless garder);
    answers False when the program ended badly."""
    statut_programme = demonstration.arreter()
    if statut_programme not in (None, 0):
        print("Le programme s'est arrêté avec le statut %d." % statut_programme, file=sys.stderr, flush=True)
    if garder:
        print("Dossier gardé : %s" % dossier, flush=True)
    else:
        shutil.rmtree(dossier, ignore_errors=True)
    return statut_programme in (None, 0)
