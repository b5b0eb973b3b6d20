#include "foundation/XmlDonnees.h"

#include <filesystem>

#include "foundation/ClasseFinalisable.h"
#include "platform/Chaines.h"

MK_DEFINIR_CLASSE(TXmlDonnees, TObject, nullptr)

namespace {

IXMLNode gListeEnfants;
bool gFinalisationEnregistree = false;

bool Correspond(const IXMLNode& ANoeud, const Chaine& ANom) { return ANom.empty() || ANoeud.NomNoeud() == ANom; }

IXMLNode PremierEnfantNomme(const IXMLNode& APere, const Chaine& ANom) {
  for (IXMLNode e = APere.PremierEnfant(); e; e = e.Suivant())
    if (e.NomNoeud() == ANom) return e;
  return IXMLNode();
}

// Line breaks (CR LF, CR or LF) as CR LF.
Chaine FinsDeLigneCRLF(const Chaine& ATexte) {
  Chaine resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] == u'\r') {
      resultat += u"\r\n";
      if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
    } else if (ATexte[i] == u'\n') {
      resultat += u"\r\n";
    } else {
      resultat += ATexte[i];
    }
  }
  return resultat;
}

std::filesystem::path Chemin(Chaine ANom) {
  for (Char& c : ANom)
    if (c == u'\\') c = u'/';
  return std::filesystem::path(VersUtf8(ANom));
}

}  // namespace

IXMLDocument TXmlDonnees::Creer(const Chaine& AChaine, const Chaine& ANomFichier, bool AEstDocumentXml) {
  IXMLDocument document = TDocumentXml::Creer();
  std::error_code erreur;
  if (!AChaine.empty())
    document.ChargerXml(AChaine);
  else if (!ANomFichier.empty() && std::filesystem::is_regular_file(Chemin(ANomFichier), erreur))
    document.ChargerFichier(ANomFichier);
  else if (AEstDocumentXml)
    document.DefinirDeclaration(u"1.0", u"UTF-8");
  return document;
}

IXMLNode TXmlDonnees::CreerRacine(const IXMLDocument& ADonnees, const Chaine& ANom) {
  IXMLNode racine = ADonnees.CreerElement(ANom);
  ADonnees.SetElementDocument(racine);
  return racine;
}

IXMLNode TXmlDonnees::CreerNoeud(const IXMLNode& APere, const Chaine& ANom) {
  return APere.AjouterEnfant(APere.Document().CreerElement(ANom));
}

IXMLNode TXmlDonnees::CreerNoeudTexte(const IXMLNode& APere, const Chaine& ANom, const Chaine& ATexte) {
  IXMLNode noeud = CreerNoeud(APere, ANom);
  noeud.AjouterEnfant(APere.Document().CreerTexte(ATexte));
  return noeud;
}

IXMLNode TXmlDonnees::CreerNoeudCDATA(const IXMLNode& APere, const Chaine& ANom, const Chaine& ATexte) {
  IXMLNode noeud = CreerNoeud(APere, ANom);
  noeud.AjouterEnfant(APere.Document().CreerCDATA(ATexte));
  return noeud;
}

bool TXmlDonnees::CreerAttribut(const IXMLNode& APere, const Chaine& ANom, const Chaine& ANomAttribut,
                                const Variant& AAttribut) {
  IXMLNode noeud;
  if (GetNoeud(APere, ANom, noeud)) return true;
  if (VarIsNull(AAttribut))
    noeud.SupprimerAttribut(ANomAttribut);
  else
    noeud.EcrireAttribut(ANomAttribut, VarToStr(AAttribut));
  return false;
}

bool TXmlDonnees::GetRacine(const IXMLDocument& ADonnees, IXMLNode& ARacine) {
  ARacine = ADonnees.ElementDocument();
  return !ARacine;
}

bool TXmlDonnees::GetNoeud(const IXMLNode& APere, const Chaine& ANom, IXMLNode& ANoeud) {
  ANoeud = ANom.empty() ? APere : PremierEnfantNomme(APere, ANom);
  return !ANoeud;
}

bool TXmlDonnees::GetNoeudTexte(const IXMLNode& ANoeud, const Chaine& ANom, Chaine& ATexte) {
  IXMLNode noeud;
  ATexte.clear();
  if (GetNoeud(ANoeud, ANom, noeud)) return true;
  ATexte = FinsDeLigneCRLF(noeud.Texte());
  return false;
}

bool TXmlDonnees::GetAttribut(const IXMLNode& APere, const Chaine& ANom, const Chaine& ANomAttribut,
                              Chaine& AAttribut) {
  AAttribut.clear();
  try {
    IXMLNode noeud;
    if (GetNoeud(APere, ANom, noeud)) return true;
    noeud.LireAttribut(ANomAttribut, AAttribut);
    return false;
  } catch (...) {
    // A failed read is reported by the flag alone, whatever went wrong.
    AAttribut.clear();
    return true;
  }
}

bool TXmlDonnees::Existe(const IXMLNode& ANoeud, const Chaine& ANom) {
  IXMLNode noeud;
  return !GetNoeud(ANoeud, ANom, noeud);
}

bool TXmlDonnees::ExisteContenu(const IXMLNode& ANoeud, const Chaine& ANom) {
  IXMLNode noeud;
  return !GetNoeud(ANoeud, ANom, noeud) && !noeud.Texte().empty();
}

bool TXmlDonnees::ExisteNoeudsEnfants(const IXMLNode& ANoeud) { return ANoeud.AEnfants(); }

int32_t TXmlDonnees::GetNbrCategories(const IXMLNode& ANoeud, const Chaine& ANom) {
  int32_t nombre = 0;
  for (IXMLNode e = ANoeud.PremierEnfant(); e; e = e.Suivant())
    if (Correspond(e, ANom)) ++nombre;
  return nombre;
}

void TXmlDonnees::GetFirst(IXMLNode& ANoeudCourant, const IXMLNode& ANoeud, const Chaine& ANom) {
  gListeEnfants = ANoeud;
  if (ANoeud && !gFinalisationEnregistree) {
    gFinalisationEnregistree = true;
    TClasseFinalisable::EnregistrerFinalisation(TypeClasseFinalisable{&TXmlDonnees::Finaliser});
  }
  ANoeudCourant = IXMLNode();
  for (IXMLNode e = ANoeud.PremierEnfant(); e; e = e.Suivant())
    if (Correspond(e, ANom)) {
      ANoeudCourant = e;
      return;
    }
}

// The current node already stands among ANoeud's children: its siblings are
// the ones walked.
void TXmlDonnees::GetNext(IXMLNode& ANoeudCourant, [[maybe_unused]] const IXMLNode& ANoeud, const Chaine& ANom) {
  IXMLNode e = ANoeudCourant.Suivant();
  while (e && !Correspond(e, ANom)) e = e.Suivant();
  ANoeudCourant = e;
}

bool TXmlDonnees::Parcourir(const IXMLNode& ANoeud, const Chaine& ANom, TypeXmlParametres& AParametres,
                            const TFaireCeQuIlFaut& AFaireCeQuIlFaut) {
  bool resultat = false;
  int32_t numero = 0;
  for (IXMLNode e = ANoeud.PremierEnfant(); e;) {
    const IXMLNode suivant = e.Suivant();
    if (Correspond(e, ANom)) {
      resultat = AFaireCeQuIlFaut(e, numero++, AParametres);
      if (resultat) break;
    }
    e = suivant;
  }
  return resultat;
}

void TXmlDonnees::CreerParametres(TypeXmlParametres& AParametres, int32_t ANombres) {
  AParametres.SetLength(ANombres);
}

void TXmlDonnees::DetruireNoeud(const IXMLNode& ANoeud, const Chaine& ANom) {
  if (ANom.empty()) {
    const IXMLNode pere = ANoeud.Parent();
    if (pere) pere.RetirerEnfant(ANoeud);
    return;
  }
  const IXMLNode enfant = PremierEnfantNomme(ANoeud, ANom);
  if (enfant) ANoeud.RetirerEnfant(enfant);
}

Chaine TXmlDonnees::Str(const IXMLDocument& ADonnees) { return DepuisUtf8(ADonnees.EnUtf8()); }

Chaine TXmlDonnees::NoeudToStr(const IXMLDocument& ADonnees, const Chaine& ANomNoeud) {
  IXMLNode racine;
  IXMLNode noeud;
  if (GetRacine(ADonnees, racine) || GetNoeud(racine, ANomNoeud, noeud)) return Chaine();
  IXMLDocument copie = TDocumentXml::Creer();
  copie.DefinirDeclaration(u"1.0", u"UTF-8");
  CreerRacine(copie, u"Racine").AjouterEnfant(copie.ImporterNoeud(noeud, true));
  // The second line of the text: the root and its one child.
  const Chaine texte = Str(copie);
  const size_t debut = texte.find_first_of(u"\r\n");
  if (debut == Chaine::npos) return Chaine();
  const size_t debutLigne = texte[debut] == u'\r' && debut + 1 < texte.size() && texte[debut + 1] == u'\n'
                                ? debut + 2
                                : debut + 1;
  const size_t finLigne = texte.find_first_of(u"\r\n", debutLigne);
  Chaine ligne = texte.substr(debutLigne, finLigne == Chaine::npos ? Chaine::npos : finLigne - debutLigne);
  ligne = StringReplace(ligne, u"<Racine>", u"", true, true);
  return StringReplace(ligne, u"</Racine>", u"", true, true);
}

void TXmlDonnees::LireFichier(const IXMLDocument& ADonnees, const Chaine& ANomFichier) {
  try {
    ADonnees.ChargerFichier(ANomFichier);
  } catch (...) {
    // Callers test the document afterwards; a file that cannot be read
    // leaves it as it was.
  }
}

void TXmlDonnees::LireChaine(const IXMLDocument& ADonnees, const Chaine& AChaine) {
  try {
    ADonnees.ChargerXml(AChaine);
  } catch (...) {
    // As LireFichier: the document stays as it was.
  }
}

void TXmlDonnees::Sauver(const IXMLDocument& ADonnees, const Chaine& AChemin) {
  try {
    IXMLNode racine;
    if (GetRacine(ADonnees, racine)) return;
    std::filesystem::create_directories(Chemin(AChemin));
    ADonnees.SauverFichier(AChemin + racine.NomNoeud() + u".xml");
  } catch (...) {
    // Saving these messages is a convenience for diagnosis: a failure
    // changes nothing for the exchange.
  }
}

void TXmlDonnees::Finaliser() {
  gListeEnfants = IXMLNode();
  gFinalisationEnregistree = false;
}
