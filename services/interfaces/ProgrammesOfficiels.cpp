#include "services/interfaces/ProgrammesOfficiels.h"

#include <utility>

#include "platform/Environnement.h"
#include "platform/Exceptions.h"

namespace ProgrammesOfficiels {

namespace {

constexpr char16_t cLibelle[] = u"Libelle";

std::vector<TNoeudXml> NiveauxDeLibelle(const TDocumentXml& ADocument, const Chaine& ANiveau) {
  std::vector<TNoeudXml> niveaux;
  if (!ADocument) return niveaux;
  for (const TNoeudXml& niveau : ADocument.Noeud().SelectionnerNoeuds(u"//PROGRAMMES/NIVEAU")) {
    Chaine libelle;
    if (niveau.LireAttribut(cLibelle, libelle) && libelle == ANiveau) niveaux.push_back(niveau);
  }
  return niveaux;
}

}  // namespace

Chaine FichierDuProgramme() {
  const Chaine chemin = CheminExecutable();
  const size_t position = chemin.find_last_of(u"/\\");
  return (position == Chaine::npos ? Chaine() : chemin.substr(0, position + 1)) + cNomFichier;
}

TDocumentXml Charger(const Chaine& AFichier) {
  TDocumentXml document = TDocumentXml::Creer();
  try {
    document.ChargerFichier(AFichier);
  } catch (const std::exception&) {
    // Missing, unreadable or malformed: no programme at all.
    return TDocumentXml();
  }
  return document;
}

std::vector<Chaine> LibellesNiveaux(const TDocumentXml& ADocument) {
  std::vector<Chaine> libelles;
  if (!ADocument) return libelles;
  for (const TNoeudXml& niveau : ADocument.Noeud().SelectionnerNoeuds(u"//PROGRAMMES/NIVEAU")) {
    Chaine libelle;
    niveau.LireAttribut(cLibelle, libelle);
    libelles.push_back(std::move(libelle));
  }
  return libelles;
}

std::vector<TNoeudXml> Matieres(const TDocumentXml& ADocument, const Chaine& ANiveau) {
  std::vector<TNoeudXml> matieres;
  for (const TNoeudXml& niveau : NiveauxDeLibelle(ADocument, ANiveau))
    for (const TNoeudXml& matiere : niveau.SelectionnerNoeuds(u"MATIERE")) matieres.push_back(matiere);
  return matieres;
}

TStringMatiereProgrammeDynArray ListeMatieres(const TDocumentXml& ADocument, const Chaine& ANiveau) {
  TStringMatiereProgrammeDynArray liste;
  for (const TNoeudXml& matiere : Matieres(ADocument, ANiveau)) {
    TStringMatiereProgramme programme;
    matiere.LireAttribut(cLibelle, programme.Libelle);
    matiere.LireAttribut(u"TitreProgramme", programme.TitreProgramme);
    liste.push_back(std::move(programme));
  }
  return liste;
}

TNoeudXml Matiere(const TDocumentXml& ADocument, const Chaine& ANiveau, const Chaine& AMatiere) {
  for (const TNoeudXml& matiere : Matieres(ADocument, ANiveau)) {
    Chaine libelle;
    if (matiere.LireAttribut(cLibelle, libelle) && libelle == AMatiere) return matiere;
  }
  return TNoeudXml();
}

std::vector<TNoeudXml> Enfants(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> enfants;
  for (TNoeudXml enfant = ANoeud.PremierEnfant(); enfant; enfant = enfant.Suivant())
    if (enfant.EstElement()) enfants.push_back(enfant);
  return enfants;
}

Chaine AttributExige(const TNoeudXml& ANoeud, ChaineVue ANom) {
  Chaine valeur;
  if (!ANoeud.LireAttribut(ANom, valeur))
    throw EXMLDocError(u"Attribut \"" + Chaine(ANom) + u"\" absent de l'élément " + ANoeud.NomNoeud());
  return valeur;
}

Chaine DescriptifEnHtml(const Chaine& ADescriptif) {
  Chaine html;
  html.reserve(ADescriptif.size());
  for (size_t i = 0; i < ADescriptif.size(); ++i) {
    const char16_t c = ADescriptif[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < ADescriptif.size() && ADescriptif[i + 1] == u'\n') ++i;
      html += u"<br/>";
    } else {
      html += c;
    }
  }
  return html;
}

}  // namespace ProgrammesOfficiels
