"""The spaces' client without a server: the request of a page with its
member, the members a login lists and the choice among them, what an empty
answer is told to mean, the indented XML and the text renderings of the
timetable and the report card, over the answers the page tests recorded
(pages/tests/donnees: the answers and, beside each, the login answer of its
session and its request).

    python3 essai_client_espaces.py
"""
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(os.path.dirname(ICI)))
DONNEES = os.path.join(RACINE, "pages", "tests", "donnees")
sys.path.insert(0, os.path.dirname(ICI))

import page_espaces as pages  # noqa: E402
import rendu_espaces as rendu  # noqa: E402
import vocabulaire_espaces as voc  # noqa: E402


def cas_enregistre(nom):
    """(answer, login answer, request) of a recorded page test."""
    reponse = ET.parse(os.path.join(DONNEES, nom + ".xml")).getroot()
    cas = ET.parse(os.path.join(DONNEES, nom + ".requete.xml")).getroot()
    return reponse, cas.find("Connexion")[0], cas.find("Requete")[0]


# The grid of the parameters request: 20 places a day from 08:00, two an hour.
PARAMETRES = ("<FonctionParametresReponse><General><PlacesParJour T=\"1\">20</PlacesParJour>"
              "<PlacesParHeure T=\"1\">2</PlacesParHeure><ListeHeures>%s</ListeHeures></General>"
              "</FonctionParametresReponse>"
              % "".join('<Heure G="%d" L="%02d:%02d"/>' % (p, 8 + p // 2, 30 * (p % 2)) for p in range(21)))


class Requetes(unittest.TestCase):
    def setUp(self):
        _, self.connexion, _ = cas_enregistre("PageBulletins_Parent")
        self.membres = pages.membres_de_la_connexion(self.connexion, 2)

    def test_membres_d_un_parent(self):
        # A guardian's children, each once, in the order of the answer.
        enfants = [e for e in self.connexion.find("Ressource") if e.tag == "Ressource" and e.get("G") == "4"]
        self.assertGreaterEqual(len(enfants), 1)
        self.assertEqual([m.get("N") for m in self.membres], [e.get("N") for e in enfants])
        # The spaces whose requests name no member have none.
        for espace in (1, 3, 13):
            self.assertEqual(pages.membres_de_la_connexion(self.connexion, espace), [])

    def test_choix_du_membre(self):
        dernier = self.membres[-1]
        nom = dernier.get("L")
        for choix in (str(len(self.membres)), nom, nom.lower(), nom.split()[-1].upper()):
            self.assertIs(pages.choisir_membre(self.membres, choix), dernier, choix)
        for choix in ("0", str(len(self.membres) + 1), "personne de ce nom"):
            with self.assertRaises(pages.ErreurRequete) as refus:
                pages.choisir_membre(self.membres, choix)
            # The refusal lists the members to choose from.
            self.assertIn("1 %s" % self.membres[0].get("L"), str(refus.exception))

    def test_signature_avec_le_membre(self):
        membre = self.membres[-1]
        requete = ET.fromstring(pages.requete_de_page(
            "PageBulletins", {"Onglet": 13, "Eleve": {"G": 4}, "Periode": {"G": 2}}, self.connexion, membre))
        signature = requete.find("_Signature_")
        self.assertEqual(signature.find("Onglet").get("G"), "13")
        self.assertEqual((signature.find("Membre").get("G"), signature.find("Membre").get("N")),
                         ("4", membre.get("N")))
        # The pupil and the period are those of the member.
        self.assertEqual(requete.find("Eleve").get("N"), membre.get("N"))
        periode = next(p for p in membre.iter("Periode") if p.get("G") == "2")
        self.assertEqual(requete.find("Periode").get("N"), periode.get("N"))
        # A "Membre" of the object goes to the signature too.
        requete = ET.fromstring(pages.requete_de_page("PageBulletins", {"Onglet": 13, "Membre": {"G": 4}},
                                                      self.connexion))
        self.assertEqual(requete.find("_Signature_/Membre").get("N"), self.membres[0].get("N"))
        self.assertIsNone(requete.find("Membre"))

    def test_explication_d_une_reponse_vide(self):
        cas = [
            ({"Eleve": {"G": 4}}, 2, "pas d'onglet dans sa signature"),
            ({"Onglet": 13, "Eleve": {"G": 4}}, 2, "doit nommer le membre"),
            ({"Onglet": 13, "Eleve": {"G": 4}}, 7, "doit nommer le membre"),
            ({"Onglet": 13, "Membre": {"G": 4}}, 2, "contrôle des droits"),
            ({"Onglet": 13, "Eleve": {"G": 4}}, 3, "contrôle des droits"),
        ]
        for parametres, espace, attendu in cas:
            texte = pages.explication_reponse_vide(pages.requete_de_page("PageBulletins", parametres,
                                                                         self.connexion), espace, self.membres)
            self.assertTrue(texte.startswith("réponse vide : "), texte)
            self.assertIn(attendu, texte, (parametres, espace))
        texte = pages.explication_reponse_vide(pages.requete_de_page("PageBulletins", {"Onglet": 13},
                                                                     self.connexion), 2, self.membres)
        self.assertIn("--membre", texte)
        self.assertIn(pages.liste_des_membres(self.membres), texte)

    def test_reponse_vide(self):
        self.assertTrue(rendu.reponse_vide('<PageBulletinsReponse><Chrono T="3">1 ms</Chrono></PageBulletinsReponse>'))
        self.assertTrue(rendu.reponse_vide("<PageBulletinsReponse/>"))
        self.assertFalse(rendu.reponse_vide(cas_enregistre("PageBulletins_Parent_NonPublie")[0]))

    def test_titre(self):
        _, connexion, requete = cas_enregistre("PageBulletins_Parent")
        titre = pages.titre_de_page(connexion, ET.tostring(requete, encoding="unicode"))
        eleve = next(r for r in connexion.iter("Ressource") if r.get("G") == "4" and
                     r.get("N") == requete.find("Eleve").get("N"))
        self.assertTrue(titre.startswith("Bulletin de %s, " % eleve.get("L")), titre)


class Rendus(unittest.TestCase):
    def test_vocabulaire(self):
        # The enumerations have the sizes of the program's.
        self.assertEqual(len(voc.RESSOURCES), 45)
        self.assertEqual(len(voc.ONGLETS), 76)
        self.assertEqual(sorted(voc.ERREURS), list(range(24)))
        self.assertEqual(voc.nom_du_g("Contenu", "17"), "HttpRessource_Salle")
        self.assertEqual(voc.nom_du_g("Onglet", "13"), "Onglet_Bulletin")
        self.assertIsNone(voc.nom_du_g("Contenu", "99"))
        self.assertIsNone(voc.nom_du_g("Appreciation", "1"))
        self.assertIn("HttpErreurRequete_AccesRefuse", voc.texte_erreur(4))
        self.assertIn("parent sans élève", voc.texte_acces("5"))

    def test_xml_indente(self):
        reponse, _, _ = cas_enregistre("PageEmploiDuTemps_Enseignant")
        texte = rendu.xml_lisible(ET.tostring(reponse, encoding="unicode"))
        # The same document, one element a line (two for an element with
        # children).
        relu = ET.fromstring(texte.encode("utf-8"))
        self.assertEqual([(e.tag, e.attrib, (e.text or "").strip()) for e in relu.iter()],
                         [(e.tag, e.attrib, (e.text or "").strip()) for e in reponse.iter()])
        self.assertEqual(texte.count("\n"), 1 + sum(1 + (1 if len(e) else 0) for e in reponse.iter()))
        for ligne in texte.splitlines():
            if '<Contenu G="16"' in ligne:
                self.assertTrue(ligne.endswith("<!-- G=16 HttpRessource_Matiere -->"), ligne)
            if "<Cours " in ligne:
                self.assertRegex(ligne, r"<!-- G=\d \w+ -->$")

    def test_emploi_du_temps(self):
        reponse, _, _ = cas_enregistre("PageEmploiDuTemps_Enseignant")
        grille = rendu.Grille.depuis_parametres(PARAMETRES)
        texte = rendu.texte_emploi_du_temps(reponse, grille, "Emploi du temps du professeur, semaine 11")
        lignes = texte.splitlines()
        self.assertEqual(lignes[0], "Emploi du temps du professeur, semaine 11")
        cours = reponse.findall("Cours")
        self.assertGreater(len(cours), 0)
        for c in cours:
            debut, fin = int(c.findtext("Debut")), int(c.findtext("Fin"))
            horaire = "%s-%s" % (grille.heures[debut % 20], grille.heures[fin % 20 + 1])
            contenus = {e.get("G"): e.get("L") for e in c.findall("Contenu") if e.get("L")}
            # Its day's heading, then among that day's lines the course's
            # hours with its subject, class or group and room.
            jour = c.findtext("DateDuCours")[:10]
            entete = next(i for i, ligne in enumerate(lignes) if ligne.strip().endswith(jour))
            suivants = lignes[entete + 1:]
            fin_du_jour = next((i for i, ligne in enumerate(suivants) if not ligne.startswith("    ")), len(suivants))
            trouvees = [ligne for ligne in suivants[:fin_du_jour] if ligne.strip().startswith(horaire) and
                        contenus["16"] in ligne and "salle " + contenus["17"] in ligne and
                        all(contenus[g] in ligne for g in ("1", "2") if g in contenus)]
            self.assertTrue(trouvees, (horaire, contenus, texte))
        # The days in the order of the week, each once.
        jours = [ligne.split()[-1] for ligne in lignes if re.match(r"^  \w+ \d\d/\d\d/\d{4}$", ligne)]
        self.assertEqual(jours, sorted(set(jours), key=lambda j: j[6:] + j[3:5] + j[:2]))

    def test_bulletin(self):
        reponse, _, _ = cas_enregistre("PageBulletins_Parent")
        texte = rendu.texte_bulletin(reponse, "Bulletin de l'élève")
        classe = reponse.find("Classe").get("L")
        self.assertTrue(texte.startswith("Bulletin de l'élève — classe %s\n" % classe), texte)
        lignes = texte.splitlines()
        services = reponse.find("ListeServices").findall("Service")
        self.assertGreater(len(services), 0)
        for service in services:
            ligne = next(ligne for ligne in lignes if ligne.startswith("  " + service.find("Matiere").get("L")))
            for valeur in ("MoyenneEleve", "MoyenneClasse", "Coefficient"):
                self.assertIn(service.findtext(valeur), ligne, valeur)
            for professeur in service.findall("Professeur"):
                self.assertIn(professeur.get("L"), ligne)
            for appreciation in service.findall("Appreciation"):
                if appreciation.get("L"):
                    self.assertIn(appreciation.get("L"), texte)
        general = reponse.find("General")
        self.assertIn("Moyenne générale de l'élève %s" % general.findtext("MoyenneEleve"), texte)
        for appreciation in reponse.find("ListeAppreciations").findall("Appreciation"):
            if appreciation.get("L"):
                self.assertIn("%s : %s" % (appreciation.findtext("Intitule"), appreciation.get("L")), texte)
        self.assertIn("Signataire : %s" % reponse.findtext("Signataire"), texte)

    def test_bulletin_non_publie(self):
        reponse, _, _ = cas_enregistre("PageBulletins_Parent_NonPublie")
        self.assertEqual(rendu.texte_bulletin(reponse, "Bulletin"),
                         "Bulletin\n  %s\n" % reponse.findtext("Message"))

    def test_erreur_de_page(self):
        reponse = ET.fromstring('<PageBulletinsReponse><MessageErreur><Detail T="3">Le relevé sera publié le 01/12/25.'
                                '</Detail></MessageErreur></PageBulletinsReponse>')
        self.assertIn("Erreur de la page : Le relevé sera publié le 01/12/25.", rendu.texte_de_reponse(reponse))
        self.assertIsNone(rendu.texte_de_reponse(ET.fromstring("<PageAgendaReponse/>")))


if __name__ == "__main__":
    unittest.main()
