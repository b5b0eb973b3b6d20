#include "web/XmlUtilitaireProduit.h"

#include "foundation/Domaine.h"
#include "foundation/FluxTexte.h"
#include "platform/Conversions.h"

MK_DEFINIR_CLASSE(TXmlUtilitaireProduit, TXmlUtilitaire, nullptr)

namespace {

constexpr char16_t kAttributType[] = u"T";
constexpr char16_t kAttributGenre[] = u"G";
constexpr char16_t kAttributLibelle[] = u"L";
constexpr char16_t kAttributInactif[] = u"A";

}  // namespace

// ------------------------------------------------------------------ builders

IXMLNode TXmlUtilitaireProduit::CreerNoeud(const IXMLNode& APere, ChaineVue ANom, int32_t AGenre,
                                           ChaineVue ALibelle) const {
  const IXMLNode noeud = AjouterNoeud(APere, ANom);
  if (AGenre >= 0) noeud.EcrireAttribut(kAttributGenre, IntToStr(AGenre));
  if (!ALibelle.empty()) {
    try {
      noeud.EcrireAttribut(kAttributLibelle, ALibelle);
    } catch (const EXMLDocError&) {
      // A label holding a character XML cannot carry (a control character
      // typed into a name) is left out, as an empty one is, rather than
      // failing the whole answer.
    }
  }
  return noeud;
}

IXMLNode TXmlUtilitaireProduit::CreerVariable(const IXMLNode& APere, ChaineVue ANom, TypeHttpVariable AType,
                                              ChaineVue AValeur) const {
  const IXMLNode noeud = AjouterNoeud(APere, ANom);
  noeud.EcrireAttribut(kAttributType, IntToStr(AType));
  AjouterTexte(noeud, AValeur, false);
  return noeud;
}

IXMLNode TXmlUtilitaireProduit::CreerBoolean(const IXMLNode& APere, ChaineVue ANom, bool AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpBoolean, _THttpChaine::BooleanToString(AValeur));
}

IXMLNode TXmlUtilitaireProduit::CreerString(const IXMLNode& APere, ChaineVue ANom, ChaineVue AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpString, AValeur);
}

IXMLNode TXmlUtilitaireProduit::CreerCardinal(const IXMLNode& APere, ChaineVue ANom, uint32_t AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpCardinal, _THttpChaine::CardinalToString(AValeur, 0));
}

IXMLNode TXmlUtilitaireProduit::CreerColor(const IXMLNode& APere, ChaineVue ANom, TColor AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpColor, _THttpChaine::TColorToString(AValeur));
}

IXMLNode TXmlUtilitaireProduit::CreerDomaine(const IXMLNode& APere, ChaineVue ANom, const TypeDomaine& AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpDomaine, _THttpChaine::TypeDomaineToStringCourte(AValeur));
}

IXMLNode TXmlUtilitaireProduit::CreerChampsDeBits(const IXMLNode& APere, ChaineVue ANom,
                                                  TOpenArray<Boolean> AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpChampsDeBits, _THttpChaine::TypeChampsDeBitsToString(AValeur));
}

IXMLNode TXmlUtilitaireProduit::CreerDouble(const IXMLNode& APere, ChaineVue ANom, double AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpDouble, _THttpChaine::DoubleToString(AValeur));
}

IXMLNode TXmlUtilitaireProduit::CreerHtml(const IXMLNode& APere, ChaineVue ANom, ChaineVue AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpHtml, AValeur);
}

IXMLNode TXmlUtilitaireProduit::CreerUrl(const IXMLNode& APere, ChaineVue ANom, ChaineVue ALibelle,
                                         ChaineVue AUrl) const {
  Chaine texte(ALibelle);
  texte += u"####";
  texte += AUrl;
  return CreerVariable(APere, ANom, TypeHttpUrl, texte);
}

IXMLNode TXmlUtilitaireProduit::CreerEnsemble(const IXMLNode& APere, ChaineVue ANom, const TypeEnsembleHttp& AValeur,
                                              int32_t ANombre) const {
  return CreerVariable(APere, ANom, TypeHttpEnsemble, _THttpChaine::TypeEnsembleToString(AValeur, ANombre));
}

IXMLNode TXmlUtilitaireProduit::CreerSetOf(const IXMLNode& APere, ChaineVue ANom, const void* AValeur,
                                           const TTypeInfo* ATypeInfo) const {
  return CreerVariable(APere, ANom, TypeHttpSetOf, _THttpChaine::SetOfToString(AValeur, ATypeInfo));
}

IXMLNode TXmlUtilitaireProduit::CreerDateTime(const IXMLNode& APere, ChaineVue ANom, TDateTime AValeur,
                                              bool AAvecHeure) const {
  if (!(AValeur > 0)) return APere;
  return CreerVariable(APere, ANom, TypeHttpDateTime, _THttpChaine::TDateTimeToString(AAvecHeure, AValeur));
}

// ------------------------------------------------------------------- setters

bool TXmlUtilitaireProduit::SetActif(const IXMLNode& ANoeud, ChaineVue ANom, bool AActif) const {
  if (AActif) return false;
  return AjouterAttribut(ANoeud, ANom, kAttributInactif, Variant(u"1"));
}

bool TXmlUtilitaireProduit::SetActif(const IXMLNode& ANoeud, ChaineVue ANom, const void* AValeur,
                                     const TTypeInfo* ATypeInfo) const {
  IXMLNode noeud;
  if (!GetNoeud(noeud, ANoeud, ANom)) return false;
  const Chaine nombre = _THttpChaine::SetOfToString(AValeur, ATypeInfo);
  if (!nombre.empty() && nombre != u"0") noeud.EcrireAttribut(kAttributInactif, nombre);
  return true;
}

bool TXmlUtilitaireProduit::SetVariable(const IXMLNode& ANoeud, ChaineVue ANom, TypeHttpVariable AType,
                                        ChaineVue AValeur) const {
  IXMLNode noeud;
  if (!GetNoeud(noeud, ANoeud, ANom)) return false;
  uint32_t type = 0;
  GetCardinalAttribut(type, noeud, ChaineVue(), kAttributType);
  if (type != AType) return false;
  while (noeud.AEnfants()) noeud.RetirerEnfant(noeud.PremierEnfant());
  AjouterTexte(noeud, AValeur, false);
  return true;
}

bool TXmlUtilitaireProduit::SetString(const IXMLNode& ANoeud, ChaineVue ANom, ChaineVue AValeur) const {
  return SetVariable(ANoeud, ANom, TypeHttpString, AValeur);
}

// ------------------------------------------------------------------- getters

bool TXmlUtilitaireProduit::GetGenre(uint32_t& AGenre, const IXMLNode& ANoeud, ChaineVue ANom) const {
  return GetCardinalAttribut(AGenre, ANoeud, ANom, kAttributGenre);
}

bool TXmlUtilitaireProduit::GetLibelle(Chaine& ALibelle, const IXMLNode& ANoeud, ChaineVue ANom) const {
  const bool resultat = GetAttribut(ALibelle, ANoeud, ANom, kAttributLibelle);
  ALibelle = FluxTexte::AjusterFinsDeLigne(ALibelle, 0);
  return resultat;
}

bool TXmlUtilitaireProduit::GetType(TypeHttpVariable& AType, const IXMLNode& ANoeud, ChaineVue ANom) const {
  uint32_t type = 0;
  const bool resultat = GetCardinalAttribut(type, ANoeud, ANom, kAttributType);
  AType = type <= TypeHttpHtml ? static_cast<TypeHttpVariable>(type) : TypeHttpCategorie;
  return resultat;
}

bool TXmlUtilitaireProduit::GetGenreDansIntervalle(int64_t& AGenre, const IXMLNode& ANoeud, ChaineVue ANom,
                                                   const TTypeInfo& ATypeInfo) const {
  uint32_t genre = 0;
  AGenre = ATypeInfo.Min;
  if (!GetGenre(genre, ANoeud, ANom) || genre < ATypeInfo.Min || genre > ATypeInfo.Max) return false;
  AGenre = genre;
  return true;
}

bool TXmlUtilitaireProduit::GetValeur(Chaine& AValeur, TypeHttpVariable AType, const IXMLNode& ANoeud,
                                      ChaineVue ANom) const {
  AValeur.clear();
  IXMLNode noeud;
  if (!GetNoeud(noeud, ANoeud, ANom)) return false;
  uint32_t type = 0;
  GetCardinalAttribut(type, noeud, ChaineVue(), kAttributType);
  if (type == AType) GetNoeudTexte(AValeur, noeud, ChaineVue());
  return true;
}

namespace {

// Runs a getter's decoding; a text that does not decode answers false, the
// value left as the decoder found it.
template <class TDecodage>
bool Decoder(TDecodage ADecodage) {
  try {
    ADecodage();
    return true;
  } catch (const Exception&) {
    // Values come from the browser: a malformed one is a missing one.
    return false;
  }
}

}  // namespace

bool TXmlUtilitaireProduit::GetBoolean(bool& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const {
  AValeur = false;
  Chaine texte;
  if (!GetValeur(texte, TypeHttpBoolean, ANoeud, ANom)) return false;
  return Decoder([&] { AValeur = _THttpChaine::StringToBoolean(texte); });
}

bool TXmlUtilitaireProduit::GetCardinal(uint32_t& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const {
  AValeur = 0;
  Chaine texte;
  if (!GetValeur(texte, TypeHttpCardinal, ANoeud, ANom)) return false;
  return Decoder([&] { AValeur = _THttpChaine::StringToCardinal(texte); });
}

bool TXmlUtilitaireProduit::GetDouble(double& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const {
  AValeur = 0.0;
  Chaine texte;
  if (!GetValeur(texte, TypeHttpDouble, ANoeud, ANom)) return false;
  return Decoder([&] { AValeur = _THttpChaine::StringToDouble(texte); });
}

bool TXmlUtilitaireProduit::GetString(Chaine& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const {
  return GetValeur(AValeur, TypeHttpString, ANoeud, ANom);
}

bool TXmlUtilitaireProduit::GetDateTime(TDateTime& AValeur, const IXMLNode& ANoeud, ChaineVue ANom,
                                        bool AAvecHeure) const {
  AValeur = 0;
  Chaine texte;
  if (!GetValeur(texte, TypeHttpDateTime, ANoeud, ANom)) return false;
  return Decoder([&] { AValeur = _THttpChaine::StringToTDateTime(texte, AAvecHeure); });
}

bool TXmlUtilitaireProduit::GetDomaine(TypeDomaine& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const {
  Chaine texte;
  if (!GetValeur(texte, TypeHttpDomaine, ANoeud, ANom)) return false;
  return Decoder([&] { AValeur = _THttpChaine::StringCourteToTypeDomaine(texte); });
}

bool TXmlUtilitaireProduit::GetEnsemble(TypeEnsembleHttp& AValeur, const IXMLNode& ANoeud, ChaineVue ANom,
                                        int32_t ANombre) const {
  Chaine texte;
  if (!GetValeur(texte, TypeHttpEnsemble, ANoeud, ANom)) return false;
  return Decoder([&] {
    TypeEnsembleHttp ensemble;
    _THttpChaine::StringToTypeEnsemble(texte, ANombre, ensemble);
    AValeur = ensemble;
  });
}
