#include "foundation/CustomFormateurTexte.h"

#include <cmath>
#include <limits>

#include "foundation/ChaineUtil.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "platform/TypeInfo.h"

namespace {

constexpr char16_t kVrai[] = u"true";
constexpr char16_t kFaux[] = u"false";
constexpr char16_t kPictureDateHeure[] = u"yyyy'-'mm'-'dd'T'hh':'nn':'ss";

// The numbers' own settings: nothing but the "." decimal separator, so that
// the texts do not depend on the program's (French) settings.
TFormatSettings FormatNombres() {
  TFormatSettings parametres;
  parametres.DecimalSeparator = u'.';
  parametres.ThousandSeparator = u'\0';
  return parametres;
}

// The next ANombreChiffres digits of ATexte after APosition, any non-digits
// before them skipped.
int PartieDate(ChaineVue ATexte, size_t& APosition, int ANombreChiffres) {
  while (APosition < ATexte.size() && !ChaineUtil::EstChiffre(ATexte[APosition])) ++APosition;
  int valeur = 0;
  for (int i = 0; i < ANombreChiffres; ++i, ++APosition) {
    if (APosition >= ATexte.size() || !ChaineUtil::EstChiffre(ATexte[APosition]))
      throw EConvertError(LoadResString(rsMauvaisFormatDateHeure));
    valeur = valeur * 10 + (ATexte[APosition] - u'0');
  }
  return valeur;
}

}  // namespace

MK_DEFINIR_CLASSE(TCustomFormateurTexte, TCustomFormatter, nullptr)

TCustomFormateurTexte::TCustomFormateurTexte(TEncoding* AEncodage, IInterface* AConteneur, ChaineVue AEntete,
                                             bool AProprietaireFlux, TStream* AFlux, bool ALeverExceptions)
    : TCustomFormatter(AEncodage, ALeverExceptions, AFlux, AProprietaireFlux, AConteneur),
      FFormatNombres(FormatNombres()),
      FEntete(AEntete) {}

// ------------------------------------------------------------- raw texts

int32_t TCustomFormateurTexte::EcrireBrut(ChaineVue AText) {
  if (AText.empty()) return 0;
  TStream* flux = GetStream();
  std::string octets;
  if (flux->GetPosition() == 0) {
    Chaine texte = FEntete;
    texte.append(AText);
    octets = EncoderTexte(texte);
  } else {
    octets = EncoderTexte(AText);
  }
  if (octets.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return EchecEcriture();
  const auto taille = static_cast<int32_t>(octets.size());
  if (flux->Write(octets.data(), taille) < taille) return EchecEcriture();
  return taille;
}

int32_t TCustomFormateurTexte::LireBrut(Chaine& AText) {
  AText.clear();
  return 0;
}

int32_t TCustomFormateurTexte::LireTexte(Chaine& AText) {
  AText.clear();
  return LireBrut(AText);
}

// ---------------------------------------------------------------- values

int32_t TCustomFormateurTexte::WriteBoolean(Boolean AValeur) { return EcrireBrut(AValeur ? kVrai : kFaux); }

int32_t TCustomFormateurTexte::ReadBoolean(Boolean& AValeur) {
  Chaine texte;
  const int32_t resultat = LireTexte(texte);
  if (resultat < 0) return resultat;
  if (texte == kVrai)
    AValeur = true;
  else if (texte == kFaux)
    AValeur = false;
  else
    throw EConvertError(Format(LoadResString(rsTexteNonBooleen), {texte}));
  return resultat;
}

int32_t TCustomFormateurTexte::WriteChar(Char AValeur) { return EcrireBrut(ChaineVue(&AValeur, 1)); }

int32_t TCustomFormateurTexte::ReadChar(Char& AValeur) {
  Chaine texte;
  const int32_t resultat = LireTexte(texte);
  if (resultat < 0) return resultat;
  if (texte.size() != 1)
    throw EConvertError(Format(LoadResString(CustomFormateurTexte_RS_PasLeBonNombreDeCaracteres_S), {texte}));
  AValeur = texte[0];
  return resultat;
}

int32_t TCustomFormateurTexte::LireEntier(int64_t& AValeur, int64_t AMin, int64_t AMax) {
  Chaine texte;
  const int32_t resultat = LireTexte(texte);
  if (resultat < 0) return resultat;
  const int64_t valeur = StrToInt64(texte);
  if (valeur < AMin || valeur > AMax) throw EConvertError(LoadResString(rsDebordementEntier));
  AValeur = valeur;
  return resultat;
}

int32_t TCustomFormateurTexte::WriteShortInt(int8_t AValeur) { return EcrireBrut(IntToStr(AValeur)); }

int32_t TCustomFormateurTexte::ReadShortInt(int8_t& AValeur) {
  int64_t valeur = 0;
  const int32_t resultat = LireEntier(valeur, INT8_MIN, INT8_MAX);
  if (resultat >= 0) AValeur = static_cast<int8_t>(valeur);
  return resultat;
}

int32_t TCustomFormateurTexte::WriteSmallInt(int16_t AValeur) { return EcrireBrut(IntToStr(AValeur)); }

int32_t TCustomFormateurTexte::ReadSmallInt(int16_t& AValeur) {
  int64_t valeur = 0;
  const int32_t resultat = LireEntier(valeur, INT16_MIN, INT16_MAX);
  if (resultat >= 0) AValeur = static_cast<int16_t>(valeur);
  return resultat;
}

int32_t TCustomFormateurTexte::WriteLongInt(int32_t AValeur) { return EcrireBrut(IntToStr(AValeur)); }

int32_t TCustomFormateurTexte::ReadLongInt(int32_t& AValeur) {
  int64_t valeur = 0;
  const int32_t resultat = LireEntier(valeur, INT32_MIN, INT32_MAX);
  if (resultat >= 0) AValeur = static_cast<int32_t>(valeur);
  return resultat;
}

int32_t TCustomFormateurTexte::WriteInt64(int64_t AValeur) { return EcrireBrut(IntToStr(AValeur)); }

int32_t TCustomFormateurTexte::ReadInt64(int64_t& AValeur) { return LireEntier(AValeur, INT64_MIN, INT64_MAX); }

int32_t TCustomFormateurTexte::WriteByte(uint8_t AValeur) { return EcrireBrut(UIntToStr(AValeur)); }

int32_t TCustomFormateurTexte::ReadByte(uint8_t& AValeur) {
  int64_t valeur = 0;
  const int32_t resultat = LireEntier(valeur, 0, UINT8_MAX);
  if (resultat >= 0) AValeur = static_cast<uint8_t>(valeur);
  return resultat;
}

int32_t TCustomFormateurTexte::WriteWord(uint16_t AValeur) { return EcrireBrut(UIntToStr(AValeur)); }

int32_t TCustomFormateurTexte::ReadWord(uint16_t& AValeur) {
  int64_t valeur = 0;
  const int32_t resultat = LireEntier(valeur, 0, UINT16_MAX);
  if (resultat >= 0) AValeur = static_cast<uint16_t>(valeur);
  return resultat;
}

int32_t TCustomFormateurTexte::WriteLongWord(uint32_t AValeur) { return EcrireBrut(UIntToStr(AValeur)); }

int32_t TCustomFormateurTexte::ReadLongWord(uint32_t& AValeur) {
  int64_t valeur = 0;
  const int32_t resultat = LireEntier(valeur, 0, UINT32_MAX);
  if (resultat >= 0) AValeur = static_cast<uint32_t>(valeur);
  return resultat;
}

int32_t TCustomFormateurTexte::LireReel(double& AValeur) {
  Chaine texte;
  const int32_t resultat = LireTexte(texte);
  if (resultat < 0) return resultat;
  // The general format writes these three values without digits.
  if (texte == u"NAN")
    AValeur = std::numeric_limits<double>::quiet_NaN();
  else if (texte == u"INF")
    AValeur = std::numeric_limits<double>::infinity();
  else if (texte == u"-INF")
    AValeur = -std::numeric_limits<double>::infinity();
  else
    AValeur = StrToFloat(texte, FFormatNombres);
  return resultat;
}

int32_t TCustomFormateurTexte::WriteSingle(float AValeur) { return EcrireBrut(FloatToStr(AValeur, FFormatNombres)); }

int32_t TCustomFormateurTexte::ReadSingle(float& AValeur) {
  double valeur = 0;
  const int32_t resultat = LireReel(valeur);
  if (resultat >= 0) AValeur = static_cast<float>(valeur);
  return resultat;
}

int32_t TCustomFormateurTexte::WriteDouble(double AValeur) { return EcrireBrut(FloatToStr(AValeur, FFormatNombres)); }

int32_t TCustomFormateurTexte::ReadDouble(double& AValeur) { return LireReel(AValeur); }

int32_t TCustomFormateurTexte::WriteExtended(Extended AValeur) {
  // 15 significant digits fit in a double.
  return EcrireBrut(FloatToStr(static_cast<double>(AValeur), FFormatNombres));
}

int32_t TCustomFormateurTexte::ReadExtended(Extended& AValeur) {
  double valeur = 0;
  const int32_t resultat = LireReel(valeur);
  if (resultat >= 0) AValeur = valeur;
  return resultat;
}

int32_t TCustomFormateurTexte::WriteDateTime(TDateTime AValeur) {
  return EcrireBrut(FormatDateTime(kPictureDateHeure, AValeur, FFormatNombres));
}

int32_t TCustomFormateurTexte::ReadDateTime(TDateTime& AValeur) {
  Chaine texte;
  const int32_t resultat = LireTexte(texte);
  if (resultat < 0) return resultat;
  size_t position = 0;
  const int annee = PartieDate(texte, position, 4);
  const int mois = PartieDate(texte, position, 2);
  const int jour = PartieDate(texte, position, 2);
  const int heure = PartieDate(texte, position, 2);
  const int minute = PartieDate(texte, position, 2);
  const int seconde = PartieDate(texte, position, 2);
  const TDateTime date = EncodeDate(annee, mois, jour);
  const TDateTime temps = EncodeTime(heure, minute, seconde, 0);
  // Before 1899-12-30 the time of day counts away from zero.
  AValeur = date < 0 ? date - temps : date + temps;
  return resultat;
}

int32_t TCustomFormateurTexte::WriteString(ChaineVue AValeur) { return EcrireBrut(AValeur); }

int32_t TCustomFormateurTexte::ReadString(Chaine& AValeur) { return LireTexte(AValeur); }

int32_t TCustomFormateurTexte::WriteGUID(const TGUID& AValeur) { return EcrireBrut(GUIDToString(AValeur)); }

int32_t TCustomFormateurTexte::ReadGUID(TGUID& AValeur) {
  Chaine texte;
  const int32_t resultat = LireTexte(texte);
  if (resultat < 0) return resultat;
  AValeur = StringToGUID(texte);
  return resultat;
}

// ------------------------------------------------------- values by type

int32_t TCustomFormateurTexte::Write(const void* AValeur, const TTypeInfo* ATypeInfo) {
  if (ATypeInfo != nullptr && ATypeInfo->Kind == tkEnumeration) {
    const int64_t ordinal = LireOrdinal(AValeur, *ATypeInfo);
    if (ordinal < ATypeInfo->Min || ordinal > ATypeInfo->Max || ATypeInfo->NomsValeurs == nullptr)
      throw ERangeError(LoadResString(rsErreurEcritureFlux));
    return EcrireBrut(ATypeInfo->NomsValeurs[ordinal - ATypeInfo->Min]);
  }
  // The framework writes signed 32-bit values as Cardinals, which is the
  // same in bytes but not in text: -5 would read back as an overflow.
  if (ATypeInfo != nullptr && ATypeInfo->TypeOrdinal == otSLong &&
      (ATypeInfo->Kind == tkInteger || ATypeInfo->Kind == tkChar || ATypeInfo->Kind == tkWChar))
    return WriteLongInt(*static_cast<const int32_t*>(AValeur));
  return TCustomFormatter::Write(AValeur, ATypeInfo);
}

int32_t TCustomFormateurTexte::Read(void* AValeur, const TTypeInfo* ATypeInfo) {
  if (ATypeInfo == nullptr || ATypeInfo->Kind != tkEnumeration) return TCustomFormatter::Read(AValeur, ATypeInfo);
  Chaine texte;
  const int32_t resultat = LireTexte(texte);
  if (resultat < 0) return resultat;
  if (ATypeInfo->NomsValeurs != nullptr)
    for (int64_t ordinal = ATypeInfo->Min; ordinal <= ATypeInfo->Max; ++ordinal)
      if (texte == ATypeInfo->NomsValeurs[ordinal - ATypeInfo->Min]) {
        EcrireOrdinal(AValeur, *ATypeInfo, ordinal);
        return resultat;
      }
  throw ERangeError(LoadResString(rsErreurLectureFlux));
}
