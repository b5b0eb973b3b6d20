#include "web/XmlDonneesProduit.h"

#include "foundation/FluxTexte.h"
#include "platform/Conversions.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TXmlDonneesProduit, TXmlDonnees, nullptr)

namespace {

constexpr char16_t kProduitAttributGenre[] = u"G";
constexpr char16_t kProduitAttributNumero[] = u"N";
constexpr char16_t kProduitAttributPosition[] = u"P";
constexpr char16_t kProduitAttributLibelle[] = u"L";
constexpr char16_t kProduitAttributInactif[] = u"A";
constexpr char16_t kProduitAttributIndice[] = u"I";
constexpr char16_t kProduitAttributEtat[] = u"E";

// The first child ANom whose attribute holds AValeur; nil when none or on
// any error.
IXMLNode EnfantParAttributProduit(const IXMLNode& APere, ChaineVue ANom, ChaineVue AAttribut, ChaineVue AValeur,
                                  bool ALibelle) {
  try {
    const TXmlUtilitaireProduit& lecteur = XmlLecture::Lecteur();
    IXMLNode noeud;
    for (lecteur.GetFirst(noeud, APere, ANom); noeud; lecteur.GetNext(noeud, APere, ANom)) {
      Chaine valeur;
      if (ALibelle) {
        lecteur.GetLibelle(valeur, noeud, ChaineVue());
        if (valeur == AValeur) return noeud;
      } else {
        lecteur.GetAttribut(valeur, noeud, ChaineVue(), AAttribut);
        if (_THttpChaine::StringToCardinal(valeur) == _THttpChaine::StringToCardinal(AValeur)) return noeud;
      }
    }
  } catch (const Exception&) {
    // A lookup that fails finds nothing.
  }
  return IXMLNode();
}

bool AttributNonLu(uint32_t& AValeur, const IXMLNode& ANoeud, ChaineVue ANom, ChaineVue AAttribut) {
  return !XmlLecture::Lecteur().GetCardinalAttribut(AValeur, ANoeud, ANom, AAttribut);
}

}  // namespace

// ------------------------------------------------------------------ builders

IXMLNode TXmlDonneesProduit::CreerCategorie(const IXMLNode& APere, ChaineVue ANom, int32_t AGenre, int64_t ANumero,
                                            ChaineVue ALibelle, int32_t APosition, bool AActif) {
  const IXMLNode noeud = XmlLecture::Lecteur().AjouterNoeud(APere, ANom);
  if (AGenre >= 0) noeud.EcrireAttribut(kProduitAttributGenre, IntToStr(AGenre));
  if (ANumero >= 0) noeud.EcrireAttribut(kProduitAttributNumero, IntToStr(ANumero));
  if (APosition >= 0) noeud.EcrireAttribut(kProduitAttributPosition, IntToStr(APosition));
  if (!ALibelle.empty()) {
    try {
      noeud.EcrireAttribut(kProduitAttributLibelle, ALibelle);
    } catch (const EXMLDocError&) {
      // A label XML cannot carry is written empty.
      noeud.EcrireAttribut(kProduitAttributLibelle, ChaineVue());
    }
  }
  if (!AActif) noeud.EcrireAttribut(kProduitAttributInactif, u"false");
  return noeud;
}

IXMLNode TXmlDonneesProduit::CreerVariable(const IXMLNode& APere, ChaineVue ANom, TypeHttpVariable AType,
                                           ChaineVue AValeur) {
  return XmlLecture::Lecteur().CreerVariable(APere, ANom, AType, AValeur);
}

IXMLNode TXmlDonneesProduit::CreerString(const IXMLNode& APere, ChaineVue ANom, ChaineVue AValeur) {
  return XmlLecture::Lecteur().CreerString(APere, ANom, AValeur);
}

IXMLNode TXmlDonneesProduit::CreerBoolean(const IXMLNode& APere, ChaineVue ANom, bool AValeur) {
  return XmlLecture::Lecteur().CreerBoolean(APere, ANom, AValeur);
}

IXMLNode TXmlDonneesProduit::CreerCardinal(const IXMLNode& APere, ChaineVue ANom, uint32_t AValeur) {
  return XmlLecture::Lecteur().CreerCardinal(APere, ANom, AValeur);
}

IXMLNode TXmlDonneesProduit::CreerInteger(const IXMLNode& APere, ChaineVue ANom, int32_t AValeur) {
  return CreerVariable(APere, ANom, TypeHttpInteger, IntToStr(AValeur));
}

IXMLNode TXmlDonneesProduit::CreerDateTime(const IXMLNode& APere, ChaineVue ANom, TDateTime AValeur, bool AAvecHeure) {
  return XmlLecture::Lecteur().CreerDateTime(APere, ANom, AValeur, AAvecHeure);
}

IXMLNode TXmlDonneesProduit::CreerTraduction(const IXMLNode& APere, ChaineVue ANom, ChaineVue AValeur) {
  return CreerVariable(APere, ANom, TypeHttpTraduction, AValeur);
}

IXMLNode TXmlDonneesProduit::CreerUrl(const IXMLNode& APere, ChaineVue ANom, ChaineVue ALibelle, ChaineVue AUrl) {
  return XmlLecture::Lecteur().CreerUrl(APere, ANom, ALibelle, AUrl);
}

IXMLNode TXmlDonneesProduit::CreerColor(const IXMLNode& APere, ChaineVue ANom, TColor AValeur) {
  return XmlLecture::Lecteur().CreerColor(APere, ANom, AValeur);
}

IXMLNode TXmlDonneesProduit::CreerDomaine(const IXMLNode& APere, ChaineVue ANom, const TypeDomaine& AValeur) {
  return XmlLecture::Lecteur().CreerDomaine(APere, ANom, AValeur);
}

IXMLNode TXmlDonneesProduit::CreerEnsemble(const IXMLNode& APere, ChaineVue ANom, const TypeEnsembleHttp& AValeur,
                                           int32_t ANombre) {
  return XmlLecture::Lecteur().CreerEnsemble(APere, ANom, AValeur, ANombre);
}

IXMLNode TXmlDonneesProduit::CreerChampsDeBits(const IXMLNode& APere, ChaineVue ANom, TOpenArray<Boolean> AValeur) {
  return XmlLecture::Lecteur().CreerChampsDeBits(APere, ANom, AValeur);
}

IXMLNode TXmlDonneesProduit::CreerDouble(const IXMLNode& APere, ChaineVue ANom, double AValeur) {
  return XmlLecture::Lecteur().CreerDouble(APere, ANom, AValeur);
}

IXMLNode TXmlDonneesProduit::CreerSetOf(const IXMLNode& APere, ChaineVue ANom, const void* AValeur,
                                        const TTypeInfo* ATypeInfo) {
  return XmlLecture::Lecteur().CreerSetOf(APere, ANom, AValeur, ATypeInfo);
}

// ------------------------------------------------------------------- lookups

IXMLNode TXmlDonneesProduit::GetCategorie(const IXMLNode& ANoeud, ChaineVue ANom) {
  try {
    IXMLNode noeud;
    XmlLecture::Lecteur().GetNoeud(noeud, ANoeud, ANom);
    return noeud;
  } catch (const Exception&) {
    return IXMLNode();
  }
}

IXMLNode TXmlDonneesProduit::GetVariable(const IXMLNode& ANoeud, ChaineVue ANom) { return GetCategorie(ANoeud, ANom); }

IXMLNode TXmlDonneesProduit::GetCategorieParGenre(const IXMLNode& APere, ChaineVue ANom, uint32_t AGenre) {
  return EnfantParAttributProduit(APere, ANom, kProduitAttributGenre, UIntToStr(AGenre), false);
}

IXMLNode TXmlDonneesProduit::GetCategorieParNumero(const IXMLNode& APere, ChaineVue ANom, uint32_t ANumero) {
  return EnfantParAttributProduit(APere, ANom, kProduitAttributNumero, UIntToStr(ANumero), false);
}

IXMLNode TXmlDonneesProduit::GetCategorieParLibelle(const IXMLNode& APere, ChaineVue ANom, ChaineVue ALibelle) {
  return EnfantParAttributProduit(APere, ANom, kProduitAttributLibelle, ALibelle, true);
}

// ------------------------------------------------------------------- getters

bool TXmlDonneesProduit::GetGenre(uint32_t& AGenre, const IXMLNode& ANoeud, ChaineVue ANom) {
  return AttributNonLu(AGenre, ANoeud, ANom, kProduitAttributGenre);
}

bool TXmlDonneesProduit::GetNumero(uint32_t& ANumero, const IXMLNode& ANoeud, ChaineVue ANom) {
  return AttributNonLu(ANumero, ANoeud, ANom, kProduitAttributNumero);
}

bool TXmlDonneesProduit::GetIndice(uint32_t& AIndice, const IXMLNode& ANoeud, ChaineVue ANom) {
  return AttributNonLu(AIndice, ANoeud, ANom, kProduitAttributIndice);
}

bool TXmlDonneesProduit::GetPosition(uint32_t& APosition, const IXMLNode& ANoeud, ChaineVue ANom) {
  return AttributNonLu(APosition, ANoeud, ANom, kProduitAttributPosition);
}

bool TXmlDonneesProduit::GetType(TypeHttpVariable& AType, const IXMLNode& ANoeud, ChaineVue ANom) {
  return !XmlLecture::Lecteur().GetType(AType, ANoeud, ANom);
}

bool TXmlDonneesProduit::GetEtat(GenreXmlEtat& AEtat, const IXMLNode& ANoeud, ChaineVue ANom) {
  uint32_t etat = 0;
  const bool nonLu = AttributNonLu(etat, ANoeud, ANom, kProduitAttributEtat);
  AEtat = etat >= XmlEtat_Creation && etat <= XmlEtat_Suppression ? static_cast<GenreXmlEtat>(etat) : XmlEtat_Aucun;
  return nonLu;
}

bool TXmlDonneesProduit::GetLibelle(Chaine& ALibelle, const IXMLNode& ANoeud, ChaineVue ANom) {
  ALibelle.clear();
  try {
    IXMLNode noeud;
    if (XmlLecture::Lecteur().GetNoeud(noeud, ANoeud, ANom)) {
      noeud.LireAttribut(kProduitAttributLibelle, ALibelle);
      ALibelle = FluxTexte::AjusterFinsDeLigne(ALibelle, 0);
    }
    return false;
  } catch (const Exception&) {
    ALibelle.clear();
    return true;
  }
}

bool TXmlDonneesProduit::GetValeur(Chaine& AValeur, TypeHttpVariable AType, const IXMLNode& ANoeud, ChaineVue ANom) {
  return !XmlLecture::Lecteur().GetValeur(AValeur, AType, ANoeud, ANom);
}

bool TXmlDonneesProduit::GetBoolean(bool& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) {
  return !XmlLecture::Lecteur().GetBoolean(AValeur, ANoeud, ANom);
}

bool TXmlDonneesProduit::GetCardinal(uint32_t& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) {
  return !XmlLecture::Lecteur().GetCardinal(AValeur, ANoeud, ANom);
}

bool TXmlDonneesProduit::GetInteger(int32_t& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) {
  const std::optional<int32_t> valeur = XmlLecture::Integer(ANoeud, ANom);
  AValeur = valeur.value_or(0);
  return !valeur.has_value();
}

bool TXmlDonneesProduit::GetString(Chaine& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) {
  return !XmlLecture::Lecteur().GetString(AValeur, ANoeud, ANom);
}

bool TXmlDonneesProduit::GetDateTime(TDateTime& AValeur, const IXMLNode& ANoeud, ChaineVue ANom, bool AAvecHeure) {
  return !XmlLecture::Lecteur().GetDateTime(AValeur, ANoeud, ANom, AAvecHeure);
}

bool TXmlDonneesProduit::GetDomaine(TypeDomaine& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) {
  return !XmlLecture::Lecteur().GetDomaine(AValeur, ANoeud, ANom);
}

bool TXmlDonneesProduit::GetEnsemble(TypeEnsembleHttp& AValeur, const IXMLNode& ANoeud, ChaineVue ANom,
                                     int32_t ANombre) {
  return !XmlLecture::Lecteur().GetEnsemble(AValeur, ANoeud, ANom, ANombre);
}

// ------------------------------------------------------------------- setters

bool TXmlDonneesProduit::SetNumero(uint32_t ANumero, const IXMLNode& ANoeud, ChaineVue ANom) {
  return !XmlLecture::Lecteur().AjouterAttribut(ANoeud, ANom, kProduitAttributNumero, Variant(UIntToStr(ANumero)));
}

bool TXmlDonneesProduit::SetVariable(const IXMLNode& ANoeud, ChaineVue ANom, TypeHttpVariable AType,
                                     ChaineVue AValeur) {
  return !XmlLecture::Lecteur().SetVariable(ANoeud, ANom, AType, AValeur);
}

bool TXmlDonneesProduit::SetString(const IXMLNode& ANoeud, ChaineVue ANom, ChaineVue AValeur) {
  return SetVariable(ANoeud, ANom, TypeHttpString, AValeur);
}
