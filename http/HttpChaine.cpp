#include "http/HttpChaine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/Domaine.h"
#include "http/DecodageUrlHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"
#include "platform/RessourcesPlateforme.h"
#include "platform/TypeInfo.h"

MK_DEFINIR_CLASSE(_THttpChaine, TClasseNonInstanciable, nullptr)

namespace {

constexpr int32_t kDernierElementEnsembleHttp = 87;
constexpr int32_t kDerniereSemaineHttp = 52;

// The settings of decimal numbers in the exchange: "," whatever the
// program's own settings say.
const TFormatSettings& ParametresNombresHttp() {
  static const TFormatSettings kParametres = [] {
    TFormatSettings parametres = FormatSettingsFrancais();
    parametres.DecimalSeparator = u',';
    return parametres;
  }();
  return kParametres;
}

Chaine ZerosDevant(Chaine ATexte, int32_t ATaille) {
  if (static_cast<int32_t>(ATexte.size()) < ATaille) ATexte.insert(0, static_cast<size_t>(ATaille) - ATexte.size(), u'0');
  return ATexte;
}

// The unsigned little-endian number of AOctets in decimal, whatever its size.
Chaine DecimalOctetsPetitBoutiste(std::vector<uint8_t> AOctets) {
  Chaine chiffres;
  for (;;) {
    while (!AOctets.empty() && AOctets.back() == 0) AOctets.pop_back();
    if (AOctets.empty()) break;
    // Divides the number by 10 from its most significant byte down.
    uint32_t reste = 0;
    for (size_t i = AOctets.size(); i-- > 0;) {
      const uint32_t courant = (reste << 8) | AOctets[i];
      AOctets[i] = static_cast<uint8_t>(courant / 10);
      reste = courant % 10;
    }
    chiffres.push_back(static_cast<Char>(u'0' + reste));
  }
  if (chiffres.empty()) return u"0";
  std::reverse(chiffres.begin(), chiffres.end());
  return chiffres;
}

bool EstSeparateurDateHttp(Char ACaractere) {
  return ACaractere == u'.' || ACaractere == u'/' || ACaractere == FormatSettings().DateSeparator;
}

// The fields of ATexte between the separators that AEstSeparateur accepts
// (one field for a text without separator, none for an empty text).
template <class TEstSeparateur>
std::vector<Chaine> ChampsSepares(ChaineVue ATexte, TEstSeparateur AEstSeparateur) {
  std::vector<Chaine> champs;
  if (ATexte.empty()) return champs;
  Chaine champ;
  for (const Char c : ATexte) {
    if (AEstSeparateur(c)) {
      champs.push_back(champ);
      champ.clear();
    } else {
      champ += c;
    }
  }
  champs.push_back(champ);
  return champs;
}

bool LireEntiersHttp(const std::vector<Chaine>& AChamps, int32_t (&AValeurs)[3]) {
  for (size_t i = 0; i < AChamps.size(); ++i) {
    if (!TryStrToInt(AChamps[i], AValeurs[i])) return false;
  }
  return true;
}

struct TypeNomStyleHttp {
  TFontStyle Style;
  ChaineVue Nom;
};

const TypeNomStyleHttp kNomsStylesHttp[] = {
    {fsBold, u"fsBold"}, {fsItalic, u"fsItalic"}, {fsUnderline, u"fsUnderline"}, {fsStrikeOut, u"fsStrikeOut"}};

}  // namespace

// ----------------------------------------------------------------- fields

Chaine _THttpChaine::DecodageInformation(Chaine& AChaine, ChaineVue ASeparateur) {
  const size_t position = ASeparateur.empty() ? Chaine::npos : AChaine.find(ASeparateur);
  Chaine champ;
  if (position == Chaine::npos) {
    champ = std::move(AChaine);
    AChaine.clear();
  } else {
    champ = AChaine.substr(0, position);
    AChaine.erase(0, position + ASeparateur.size());
  }
  return champ;
}

bool _THttpChaine::DecoderInteger(Chaine& AChaine, ChaineVue ASeparateur, int32_t& AValeur) {
  int32_t valeur = 0;
  if (!TryStrToInt(DecodageInformation(AChaine, ASeparateur), valeur)) return false;
  AValeur = valeur;
  return true;
}

bool _THttpChaine::DecoderCardinal(Chaine& AChaine, ChaineVue ASeparateur, uint32_t& AValeur) {
  int32_t valeur = 0;
  if (!TryStrToInt(DecodageInformation(AChaine, ASeparateur), valeur) || valeur < 0) return false;
  AValeur = static_cast<uint32_t>(valeur);
  return true;
}

bool _THttpChaine::DecoderString(Chaine& AChaine, ChaineVue ASeparateur, Chaine& AValeur) {
  AValeur = DecodageInformation(AChaine, ASeparateur);
  return true;
}

// ------------------------------------------------------ booleans and sets

bool _THttpChaine::StringToBoolean(ChaineVue AChaine) { return AChaine == u"1" || UpperCase(AChaine) == u"TRUE"; }

Chaine _THttpChaine::BooleanToString(bool AValeur) { return AValeur ? u"true" : u"false"; }

Chaine _THttpChaine::TypeEnsembleToString(const TypeEnsembleHttp& AEnsemble, int32_t ANombre) {
  Chaine texte;
  for (int32_t k = 1; k <= ANombre; ++k) {
    const bool present = k <= kDernierElementEnsembleHttp && AEnsemble.Contient(static_cast<uint8_t>(k));
    texte += present ? u'1' : u'0';
  }
  return texte;
}

void _THttpChaine::StringToTypeEnsemble(ChaineVue AChaine, int32_t ANombre, TypeEnsembleHttp& AEnsemble) {
  AEnsemble = TypeEnsembleHttp();
  const int32_t nombre = std::min<int64_t>(ANombre, static_cast<int64_t>(AChaine.size()));
  for (int32_t k = 1; k <= nombre && k <= kDernierElementEnsembleHttp; ++k) {
    if (AChaine[k - 1] == u'1') AEnsemble.Inclure(static_cast<uint8_t>(k));
  }
}

Chaine _THttpChaine::TypeChampsDeBitsToString(TOpenArray<Boolean> AChampsDeBits) {
  Chaine texte;
  texte.reserve(AChampsDeBits.Length());
  for (const Boolean bit : AChampsDeBits) texte += bit ? u'1' : u'0';
  return texte;
}

Chaine _THttpChaine::SetOfToString(const void* AValeur, const TTypeInfo* ATypeInfo) {
  if (ATypeInfo == nullptr || ATypeInfo->Kind != tkSet || AValeur == nullptr) return Chaine();
  // A set value starts at the byte of its lowest possible element (the
  // layout of TEnsemble); its size follows from the range.
  const int32_t taille = std::min(TailleEnsemble(*ATypeInfo), ATypeInfo->Taille);
  const auto* octets = static_cast<const uint8_t*>(AValeur);
  return DecimalOctetsPetitBoutiste(std::vector<uint8_t>(octets, octets + std::max(taille, 0)));
}

// -------------------------------------------------------------- week sets

Chaine _THttpChaine::TypeDomaineToString(const TypeDomaine& ADomaine) {
  Chaine texte;
  for (uint32_t semaine = 1; semaine <= kDerniereSemaineHttp; ++semaine) {
    texte += ADomaine.Contient(semaine) ? u'1' : u'0';
  }
  return texte;
}

TypeDomaine _THttpChaine::StringToTypeDomaine(ChaineVue AChaine) {
  TypeDomaine domaine;
  const size_t nombre = std::min<size_t>(AChaine.size(), kDerniereSemaineHttp);
  for (size_t i = 0; i < nombre; ++i) {
    if (AChaine[i] == u'1') domaine.Inclure(static_cast<uint8_t>(i + 1));
  }
  return domaine;
}

Chaine _THttpChaine::TypeDomaineToStringCourte(const TypeDomaine& ADomaine) { return ADomaine.VersChaineCourte(); }

TypeDomaine _THttpChaine::StringCourteToTypeDomaine(ChaineVue AChaine) {
  TypeDomaine domaine;
  // A text read in part keeps the weeks before the bad item: none of them
  // is taken.
  if (!domaine.DepuisChaineCourte(AChaine)) return DomaineVide;
  return domaine;
}

// ---------------------------------------------------------------- numbers

uint32_t _THttpChaine::StringToCardinal(ChaineVue AChaine) {
  int64_t valeur = 0;
  if (!TryStrToInt64(AChaine, valeur) || valeur < 0) return 0;
  return static_cast<uint32_t>(valeur);
}

int32_t _THttpChaine::StringToInteger(ChaineVue AChaine) {
  int64_t valeur = 0;
  if (!TryStrToInt64(AChaine, valeur)) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(valeur));
}

Chaine _THttpChaine::CardinalToString(uint32_t AValeur, int32_t ATaille) {
  return ZerosDevant(UIntToStr(AValeur), ATaille);
}

Chaine _THttpChaine::IntegerToString(int32_t AValeur, int32_t ATaille) {
  return ZerosDevant(IntToStr(AValeur), ATaille);
}

double _THttpChaine::StringToDouble(ChaineVue AChaine) {
  double valeur = 0;
  if (!TryStrToFloat(AChaine, valeur, ParametresNombresHttp())) return 0;
  return valeur;
}

Chaine _THttpChaine::DoubleToString(double AValeur) { return FloatToStr(AValeur, ParametresNombresHttp()); }

Chaine _THttpChaine::FormaterNombre(ChaineVue AChaine) {
  const Char separateur = FormatSettings().DecimalSeparator;
  Chaine texte(AChaine);
  for (Char& c : texte) {
    if (c == u'.' || c == u',') c = separateur;
  }
  return texte;
}

// ---------------------------------------------------------------- colours

Chaine _THttpChaine::TColorToString(TColor ACouleur) {
  const auto couleur = static_cast<uint32_t>(ACouleur);
  return u"#" + IntToHex(couleur & 0xFF, 2) + IntToHex((couleur >> 8) & 0xFF, 2) + IntToHex((couleur >> 16) & 0xFF, 2);
}

TColor _THttpChaine::StringToTColor(ChaineVue AChaine) {
  const ChaineVue chiffres = !AChaine.empty() && AChaine[0] == u'#' ? AChaine.substr(1) : AChaine;
  uint32_t octets[3] = {};
  bool valide = chiffres.size() == 6;
  for (size_t i = 0; valide && i < 6; ++i) {
    const int chiffre = ValeurHexaHttp(chiffres[i]);
    valide = chiffre >= 0;
    octets[i / 2] = octets[i / 2] * 16 + static_cast<uint32_t>(chiffre);
  }
  if (!valide) throw EConvertError(Format(LoadResString(rsEntierInvalide), {AChaine}));
  // Red, green and blue in the text; red in the colour's low byte.
  return static_cast<TColor>(octets[0] | (octets[1] << 8) | (octets[2] << 16));
}

// ------------------------------------------------------------------ dates

Chaine _THttpChaine::TDateTimeToString(bool AAvecHeure, TDateTime ADate) {
  int annee = 0;
  int mois = 0;
  int jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  Chaine texte = ZerosDevant(IntToStr(jour), 2) + u"/" + ZerosDevant(IntToStr(mois), 2) + u"/" +
                 ZerosDevant(IntToStr(annee), 4);
  if (AAvecHeure) {
    int heures = 0;
    int minutes = 0;
    int secondes = 0;
    int millisecondes = 0;
    DecodeTime(ADate, heures, minutes, secondes, millisecondes);
    if (heures != 0 || minutes != 0 || secondes != 0) {
      texte += u" " + ZerosDevant(IntToStr(heures), 2) + u":" + ZerosDevant(IntToStr(minutes), 2) + u":" +
               ZerosDevant(IntToStr(secondes), 2);
    }
  }
  return texte;
}

TDateTime _THttpChaine::StringToTDateTime(ChaineVue AChaine, bool AAvecHeure) {
  if (AChaine.empty()) return 0;
  const size_t blanc = AChaine.find(u' ');
  const ChaineVue partieDate = AChaine.substr(0, blanc);
  const ChaineVue partieHeure = blanc == ChaineVue::npos ? ChaineVue() : AChaine.substr(blanc + 1);

  const std::vector<Chaine> champsDate = ChampsSepares(partieDate, EstSeparateurDateHttp);
  int32_t jourMoisAnnee[3] = {};
  TDateTime date = 0;
  if (champsDate.size() != 3 || !LireEntiersHttp(champsDate, jourMoisAnnee) ||
      !TryEncodeDate(jourMoisAnnee[2], jourMoisAnnee[1], jourMoisAnnee[0], date)) {
    return 0;
  }
  if (!AAvecHeure) return date;

  const std::vector<Chaine> champsHeure = ChampsSepares(partieHeure, [](Char c) { return c == u':'; });
  int32_t heureMinuteSeconde[3] = {};
  TDateTime heure = 0;
  if (champsHeure.size() > 3 || !LireEntiersHttp(champsHeure, heureMinuteSeconde) ||
      !TryEncodeTime(heureMinuteSeconde[0], heureMinuteSeconde[1], heureMinuteSeconde[2], 0, heure)) {
    return 0;
  }
  // Before 1899-12-30 the day counts towards zero and the time of day is
  // the fraction's absolute value.
  return date < 0 ? date - heure : date + heure;
}

// ------------------------------------------------- alignment, font styles

TAlignment _THttpChaine::StringToTAlignment(ChaineVue AChaine) {
  if (AChaine == u"taCenter") return taCenter;
  if (AChaine == u"taRightJustify") return taRightJustify;
  return taLeftJustify;
}

Chaine _THttpChaine::TAlignmentToString(TAlignment AAlignement) {
  switch (AAlignement) {
    case taRightJustify:
      return u"taRightJustify";
    case taCenter:
      return u"taCenter";
    default:
      return u"taLeftJustify";
  }
}

TFontStyles _THttpChaine::StringToTFontStyles(ChaineVue AChaine) {
  TFontStyles styles;
  for (const TypeNomStyleHttp& style : kNomsStylesHttp) {
    if (AChaine.find(style.Nom) != ChaineVue::npos) styles.Inclure(style.Style);
  }
  return styles;
}

Chaine _THttpChaine::TFontStylesToString(const TFontStyles& AStyles) {
  Chaine texte;
  for (const TypeNomStyleHttp& style : kNomsStylesHttp) {
    if (AStyles.Contient(style.Style)) texte += style.Nom;
  }
  return texte;
}
