#include "foundation/BinaryFormatter.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "platform/TypeInfo.h"

namespace {

// Streams are copied this much at a time. Sizes read from a stream up to
// this much are not checked against the bytes left (nothing larger is
// allocated before the bytes arrive), which spares a file stream the size
// queries on every string.
constexpr int32_t kTailleMorceau = 64 * 1024;

// A read-only view of bytes as a stream, to write a string's bytes in the
// stream form without copying them.
class TFluxOctets : public TCustomMemoryStream {
 public:
  TFluxOctets(const void* AOctets, size_t ATaille) {
    SetPointer(static_cast<uint8_t*>(const_cast<void*>(AOctets)), static_cast<int64_t>(ATaille));
  }
  int32_t Write(const void*, int32_t) override { return 0; }
};

void VersPetitBoutiste(uint64_t AValeur, uint8_t* AOctets, int32_t ATaille) {
  for (int32_t i = 0; i < ATaille; ++i) AOctets[i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

uint64_t DepuisPetitBoutiste(const uint8_t* AOctets, int32_t ATaille) {
  uint64_t valeur = 0;
  for (int32_t i = ATaille - 1; i >= 0; --i) valeur = (valeur << 8) | AOctets[i];
  return valeur;
}

bool OrdinalSigne(const TTypeInfo& AType) {
  return AType.TypeOrdinal == otSByte || AType.TypeOrdinal == otSWord || AType.TypeOrdinal == otSLong;
}

// A bit set below the lowest element (first byte) or above the highest
// (last byte).
bool BitsHorsEtendue(const void* AEnsemble, const TTypeInfo& AType) {
  const auto* octets = static_cast<const uint8_t*>(AEnsemble);
  const int32_t taille = TailleEnsemble(AType);
  const auto masqueBas = static_cast<uint8_t>((1u << (AType.Min % 8)) - 1);
  const auto masqueHaut = static_cast<uint8_t>(~((2u << (AType.Max % 8)) - 1));
  return (octets[0] & masqueBas) != 0 || (octets[taille - 1] & masqueHaut) != 0;
}

// The fewest bytes a value of the type takes in the plain binary form; for
// kinds that cannot be read, the value's own size, so that an array of them
// is never allocated beyond the bytes left.
int64_t TailleMinimale(const TTypeInfo& AType) {
  switch (AType.Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
      switch (AType.TypeOrdinal) {
        case otSByte:
        case otUByte: return 1;
        case otSWord:
        case otUWord: return 2;
        case otSLong:
        case otULong: return 4;
      }
      return 4;
    case tkEnumeration:
    case tkUString:
    case tkDynArray:
    case tkClassRef: return 4;
    case tkInt64: return 8;
    case tkSet: return TailleEnsemble(AType);
    case tkFloat:
      switch (AType.TypeFlottant) {
        case ftSingle: return 4;
        case ftDouble: return 8;
        case ftExtended: return kTailleExtended;
        case ftComp:
        case ftCurr: return 0;
      }
      return 0;
    default: return AType.Taille;
  }
}

}  // namespace

MK_DEFINIR_CLASSE(TBinaryFormatter, TCustomFormatter, nullptr)
MK_DEFINIR_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter, nullptr)

bool TBinaryFormatter::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TBinaryFormatter, IBinaryFormatter>(this, AIID, AObj) ||
         TCustomFormatter::ChercherInterface(AIID, AObj);
}

int64_t TBinaryFormatter::OctetsRestants() {
  TStream* flux = GetStream();
  return std::max<int64_t>(0, flux->GetSize() - flux->GetPosition());
}

// ------------------------------------------------------------ raw bytes

int32_t TBinaryFormatter::WriteRaw(const void* ABuffer, int32_t ACount) {
  if (ACount < 0) return EchecEcriture();
  if (ACount == 0) return 0;
  int32_t ecrits;
  try {
    ecrits = GetStream()->Write(ABuffer, ACount);
  } catch (const EStreamError&) {
    // A file stream reports a system failure as an exception of its own,
    // which names the file: it stands with the raise flag, -1 without.
    if (FLeverExceptions) throw;
    return -1;
  }
  return ecrits == ACount ? ACount : EchecEcriture();
}

int32_t TBinaryFormatter::ReadRaw(void* ABuffer, int32_t ACount) {
  if (ACount < 0) return EchecLecture();
  if (ACount == 0) return 0;
  int32_t lus;
  try {
    lus = GetStream()->Read(ABuffer, ACount);
  } catch (const EStreamError&) {
    if (FLeverExceptions) throw;
    return -1;
  }
  return lus == ACount ? ACount : EchecLecture();
}

int32_t TBinaryFormatter::WriteBuffer(const void* ABuffer, int32_t ACount) { return WriteRaw(ABuffer, ACount); }

int32_t TBinaryFormatter::ReadBuffer(void* ABuffer, int32_t ACount) { return ReadRaw(ABuffer, ACount); }

int32_t TBinaryFormatter::WriteStream(TStream* ASource) {
  const int64_t taille = ASource->GetSize();
  if (taille > INT32_MAX - 4) return EchecEcriture();
  uint8_t octetsTaille[4];
  VersPetitBoutiste(static_cast<uint64_t>(taille), octetsTaille, 4);
  if (WriteRaw(octetsTaille, 4) < 0) return -1;
  if (taille < 1) return 4;
  ASource->SetPosition(0);
  std::vector<uint8_t> tampon(static_cast<size_t>(std::min<int64_t>(taille, kTailleMorceau)));
  for (int64_t reste = taille; reste > 0;) {
    const auto n = static_cast<int32_t>(std::min<int64_t>(reste, kTailleMorceau));
    if (ASource->Read(tampon.data(), n) != n) return EchecEcriture();
    if (WriteRaw(tampon.data(), n) < 0) return -1;
    reste -= n;
  }
  return static_cast<int32_t>(4 + taille);
}

int32_t TBinaryFormatter::ReadStream(TStream* ADestination) {
  uint8_t octetsTaille[4];
  if (ReadRaw(octetsTaille, 4) < 0) return -1;
  const auto taille = static_cast<int32_t>(DepuisPetitBoutiste(octetsTaille, 4));
  if (taille <= 0) return 4;
  if (taille > INT32_MAX - 4 || (taille > kTailleMorceau && taille > OctetsRestants())) return EchecLecture();
  // A large block (a whole base file of an agglomerated stream) is known to
  // be there in full: a memory stream takes its size at once rather than
  // growing, copying and zero-filling again at every piece.
  if (taille > kTailleMorceau) {
    // From a stream in memory: one write straight from the source's bytes
    // (a memory stream appends them without zero-filling first).
    if (auto* source = dynamic_cast<TCustomMemoryStream*>(GetStream())) {
      const int64_t position = source->GetPosition();
      if (ADestination->Write(source->Memory() + position, taille) != taille) {
        // As the piecewise copy: the first piece read, then the failure.
        source->SetPosition(position + kTailleMorceau);
        return EchecLecture();
      }
      source->SetPosition(position + taille);
      return 4 + taille;
    }
    if (auto* memoire = dynamic_cast<TMemoryStream*>(ADestination)) {
      const int64_t fin = memoire->GetPosition() + taille;
      if (memoire->GetSize() < fin) {
        const int64_t position = memoire->GetPosition();
        memoire->SetSize(fin);
        memoire->SetPosition(position);
      }
    }
  }
  std::vector<uint8_t> tampon(static_cast<size_t>(std::min(taille, kTailleMorceau)));
  for (int32_t reste = taille; reste > 0;) {
    const int32_t n = std::min(reste, kTailleMorceau);
    if (ReadRaw(tampon.data(), n) < 0) return -1;
    if (ADestination->Write(tampon.data(), n) != n) return EchecLecture();
    reste -= n;
  }
  return 4 + taille;
}

// ------------------------------------------------------------ primitives

int32_t TBinaryFormatter::EcrireEntier(uint64_t AValeur, int32_t ATaille) {
  uint8_t octets[8];
  VersPetitBoutiste(AValeur, octets, ATaille);
  return WriteBuffer(octets, ATaille);
}

int32_t TBinaryFormatter::LireEntier(uint64_t& AValeur, int32_t ATaille) {
  uint8_t octets[8];
  const int32_t resultat = ReadBuffer(octets, ATaille);
  if (resultat >= 0) AValeur = DepuisPetitBoutiste(octets, ATaille);
  return resultat;
}

int32_t TBinaryFormatter::WriteBoolean(Boolean AValeur) { return WriteBuffer(&AValeur.Octet, 1); }

int32_t TBinaryFormatter::ReadBoolean(Boolean& AValeur) {
  uint8_t octet = 0;
  const int32_t resultat = ReadBuffer(&octet, 1);
  if (resultat >= 0) AValeur = Boolean::DepuisOctet(octet);
  return resultat;
}

int32_t TBinaryFormatter::WriteChar(Char AValeur) { return EcrireEntier(AValeur, 2); }

int32_t TBinaryFormatter::ReadChar(Char& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 2);
  if (resultat >= 0) AValeur = static_cast<Char>(v);
  return resultat;
}

int32_t TBinaryFormatter::WriteShortInt(int8_t AValeur) { return EcrireEntier(static_cast<uint8_t>(AValeur), 1); }

int32_t TBinaryFormatter::ReadShortInt(int8_t& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 1);
  if (resultat >= 0) AValeur = static_cast<int8_t>(v);
  return resultat;
}

int32_t TBinaryFormatter::WriteSmallInt(int16_t AValeur) { return EcrireEntier(static_cast<uint16_t>(AValeur), 2); }

int32_t TBinaryFormatter::ReadSmallInt(int16_t& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 2);
  if (resultat >= 0) AValeur = static_cast<int16_t>(v);
  return resultat;
}

int32_t TBinaryFormatter::WriteLongInt(int32_t AValeur) { return EcrireEntier(static_cast<uint32_t>(AValeur), 4); }

int32_t TBinaryFormatter::ReadLongInt(int32_t& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 4);
  if (resultat >= 0) AValeur = static_cast<int32_t>(v);
  return resultat;
}

int32_t TBinaryFormatter::WriteInt64(int64_t AValeur) { return EcrireEntier(static_cast<uint64_t>(AValeur), 8); }

int32_t TBinaryFormatter::ReadInt64(int64_t& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 8);
  if (resultat >= 0) AValeur = static_cast<int64_t>(v);
  return resultat;
}

int32_t TBinaryFormatter::WriteByte(uint8_t AValeur) { return WriteBuffer(&AValeur, 1); }

int32_t TBinaryFormatter::ReadByte(uint8_t& AValeur) { return ReadBuffer(&AValeur, 1); }

int32_t TBinaryFormatter::WriteWord(uint16_t AValeur) { return EcrireEntier(AValeur, 2); }

int32_t TBinaryFormatter::ReadWord(uint16_t& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 2);
  if (resultat >= 0) AValeur = static_cast<uint16_t>(v);
  return resultat;
}

int32_t TBinaryFormatter::WriteLongWord(uint32_t AValeur) { return EcrireEntier(AValeur, 4); }

int32_t TBinaryFormatter::ReadLongWord(uint32_t& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 4);
  if (resultat >= 0) AValeur = static_cast<uint32_t>(v);
  return resultat;
}

int32_t TBinaryFormatter::WriteSingle(float AValeur) { return EcrireEntier(std::bit_cast<uint32_t>(AValeur), 4); }

int32_t TBinaryFormatter::ReadSingle(float& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 4);
  if (resultat >= 0) AValeur = std::bit_cast<float>(static_cast<uint32_t>(v));
  return resultat;
}

int32_t TBinaryFormatter::WriteDouble(double AValeur) { return EcrireEntier(std::bit_cast<uint64_t>(AValeur), 8); }

int32_t TBinaryFormatter::ReadDouble(double& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 8);
  if (resultat >= 0) AValeur = std::bit_cast<double>(v);
  return resultat;
}

int32_t TBinaryFormatter::WriteExtended(Extended AValeur) {
  uint8_t octets[kTailleExtended];
  ExtendedVersOctets(AValeur, octets);
  return WriteBuffer(octets, kTailleExtended);
}

int32_t TBinaryFormatter::ReadExtended(Extended& AValeur) {
  uint8_t octets[kTailleExtended];
  const int32_t resultat = ReadBuffer(octets, kTailleExtended);
  if (resultat >= 0) AValeur = ExtendedDepuisOctets(octets);
  return resultat;
}

int32_t TBinaryFormatter::WriteDateTime(TDateTime AValeur) {
  return EcrireEntier(std::bit_cast<uint64_t>(AValeur), 8);
}

int32_t TBinaryFormatter::ReadDateTime(TDateTime& AValeur) {
  uint64_t v = 0;
  const int32_t resultat = LireEntier(v, 8);
  if (resultat >= 0) AValeur = std::bit_cast<double>(v);
  return resultat;
}

int32_t TBinaryFormatter::WriteString(ChaineVue AValeur) {
  const std::string octets = EncoderTexte(AValeur);
  TFluxOctets flux(octets.data(), octets.size());
  return WriteStream(&flux);
}

int32_t TBinaryFormatter::ReadString(Chaine& AValeur) {
  AValeur.clear();
  // The stream form, as ReadStream reads it; a text of the usual length
  // goes through a buffer on the stack rather than a stream of its own.
  uint8_t octetsTaille[4];
  if (ReadRaw(octetsTaille, 4) < 0) return -1;
  const auto taille = static_cast<int32_t>(DepuisPetitBoutiste(octetsTaille, 4));
  if (taille <= 0) return 4;
  if (taille > INT32_MAX - 4 || (taille > kTailleMorceau && taille > OctetsRestants())) return EchecLecture();
  constexpr int32_t kTailleCourte = 256;
  if (taille <= kTailleCourte) {
    uint8_t octets[kTailleCourte];
    if (ReadRaw(octets, taille) < 0) return -1;
    AValeur = DecoderTexte(octets, static_cast<size_t>(taille));
    return 4 + taille;
  }
  std::vector<uint8_t> octets(static_cast<size_t>(taille));
  for (int32_t lus = 0; lus < taille;) {
    const int32_t n = std::min(taille - lus, kTailleMorceau);
    if (ReadRaw(octets.data() + lus, n) < 0) return -1;
    lus += n;
  }
  AValeur = DecoderTexte(octets.data(), octets.size());
  return 4 + taille;
}

int32_t TBinaryFormatter::WriteGUID(const TGUID& AValeur) {
  uint8_t octets[16];
  GUIDVersOctets(AValeur, octets);
  return WriteBuffer(octets, 16);
}

int32_t TBinaryFormatter::ReadGUID(TGUID& AValeur) {
  uint8_t octets[16];
  const int32_t resultat = ReadBuffer(octets, 16);
  if (resultat >= 0) AValeur = GUIDDepuisOctets(octets);
  return resultat;
}

// ------------------------------------------------------------- sections

int32_t TBinaryFormatter::BeginWriteSection(ChaineVue) { return 0; }
int32_t TBinaryFormatter::BeginReadSection(ChaineVue) { return 0; }
int32_t TBinaryFormatter::EndWriteSection() { return 0; }
int32_t TBinaryFormatter::EndReadSection() { return 0; }

// ------------------------------------------------------- values by type

int32_t TBinaryFormatter::Write(const void* AValeur, const TTypeInfo* ATypeInfo) {
  if (ATypeInfo != nullptr) {
    switch (ATypeInfo->Kind) {
      case tkEnumeration: return EcrireEnumeration(AValeur, *ATypeInfo);
      case tkSet: return EcrireEnsemble(AValeur, *ATypeInfo);
      case tkDynArray: return EcrireTableau(AValeur, *ATypeInfo);
      default: break;
    }
  }
  return TCustomFormatter::Write(AValeur, ATypeInfo);
}

int32_t TBinaryFormatter::Read(void* AValeur, const TTypeInfo* ATypeInfo) {
  if (ATypeInfo != nullptr) {
    switch (ATypeInfo->Kind) {
      case tkEnumeration: return LireEnumeration(AValeur, *ATypeInfo);
      case tkSet: return LireEnsemble(AValeur, *ATypeInfo);
      case tkDynArray: return LireTableau(AValeur, *ATypeInfo);
      default: break;
    }
  }
  return TCustomFormatter::Read(AValeur, ATypeInfo);
}

int32_t TBinaryFormatter::EcrireEnumeration(const void* AValeur, const TTypeInfo& AType) {
  const int64_t ordinal = LireOrdinal(AValeur, AType);
  if (FLeverExceptions && (ordinal < AType.Min || ordinal > AType.Max))
    throw ERangeError(LoadResString(rsErreurEcritureFlux));
  return WriteCardinal(static_cast<uint32_t>(ordinal));
}

int32_t TBinaryFormatter::LireEnumeration(void* AValeur, const TTypeInfo& AType) {
  uint32_t valeur = 0;
  const int32_t resultat = ReadCardinal(valeur);
  if (resultat < 0) return resultat;
  const int64_t ordinal = OrdinalSigne(AType) ? static_cast<int64_t>(static_cast<int32_t>(valeur)) : valeur;
  if (ordinal < AType.Min || ordinal > AType.Max) throw ERangeError(LoadResString(rsErreurLectureFlux));
  EcrireOrdinal(AValeur, AType, ordinal);
  return resultat;
}

int32_t TBinaryFormatter::EcrireEnsemble(const void* AValeur, const TTypeInfo& AType) {
  if (FLeverExceptions && BitsHorsEtendue(AValeur, AType)) throw ERangeError(LoadResString(rsErreurEcritureFlux));
  return WriteBuffer(AValeur, TailleEnsemble(AType));
}

int32_t TBinaryFormatter::LireEnsemble(void* AValeur, const TTypeInfo& AType) {
  const int32_t resultat = ReadBuffer(AValeur, TailleEnsemble(AType));
  if (resultat >= 0 && BitsHorsEtendue(AValeur, AType)) throw ERangeError(LoadResString(rsErreurLectureFlux));
  return resultat;
}

int32_t TBinaryFormatter::EcrireTableau(const void* AValeur, const TTypeInfo& AType) {
  if (AType.TypeElement == nullptr)
    throw Exception(Format(LoadResString(rsTableauSansTypeInfo), {AType.Nom}));
  const TOperationsTableauDynamique& tableau = *AType.Tableau;
  const int32_t nombre = tableau.Longueur(AValeur);
  int32_t total = WriteInteger(nombre);
  if (total < 0) return -1;
  const auto* elements = static_cast<const uint8_t*>(tableau.ElementsLecture(AValeur));
  for (int32_t i = 0; i < nombre; ++i) {
    const int32_t resultat = Write(elements + static_cast<size_t>(i) * tableau.TailleElement, AType.TypeElement);
    if (resultat < 0) return -1;
    total += resultat;
  }
  return total;
}

int32_t TBinaryFormatter::LireTableau(void* AValeur, const TTypeInfo& AType) {
  if (AType.TypeElement == nullptr)
    throw Exception(Format(LoadResString(rsTableauSansTypeInfo), {AType.Nom}));
  const TOperationsTableauDynamique& tableau = *AType.Tableau;
  int32_t nombre = 0;
  int32_t total = ReadInteger(nombre);
  if (total < 0) {
    tableau.SetLongueur(AValeur, 0);
    return -1;
  }
  // A count that the bytes left cannot hold is refused before the array is
  // allocated.
  const int64_t memoire = static_cast<int64_t>(nombre) * tableau.TailleElement;
  if (nombre < 0 ||
      (memoire > kTailleMorceau && nombre > OctetsRestants() / std::max<int64_t>(1, TailleMinimale(*AType.TypeElement)))) {
    tableau.SetLongueur(AValeur, 0);
    return EchecLecture();
  }
  tableau.SetLongueur(AValeur, nombre);
  auto* elements = static_cast<uint8_t*>(tableau.Elements(AValeur));
  for (int32_t i = 0; i < nombre; ++i) {
    const int32_t resultat = Read(elements + static_cast<size_t>(i) * tableau.TailleElement, AType.TypeElement);
    if (resultat < 0) return -1;
    total += resultat;
  }
  return total;
}

// ------------------------------------------------ TBinaryFormatterWithSize

TBinaryFormatterWithSize::~TBinaryFormatterWithSize() = default;

TStream* TBinaryFormatterWithSize::GetStream() {
  if (FNiveauSection > 0) return FFluxSections[static_cast<size_t>(FNiveauSection - 1)].get();
  return TBinaryFormatter::GetStream();
}

int32_t TBinaryFormatterWithSize::TaillePrefixeValeur() { return 4; }

int32_t TBinaryFormatterWithSize::WriteBuffer(const void* ABuffer, int32_t ACount) {
  uint8_t octetsTaille[4];
  VersPetitBoutiste(static_cast<uint32_t>(ACount), octetsTaille, 4);
  if (WriteRaw(octetsTaille, 4) < 0) return -1;
  if (WriteRaw(ABuffer, ACount) < 0) return -1;
  return 4 + ACount;
}

int32_t TBinaryFormatterWithSize::ReadBuffer(void* ABuffer, int32_t ACount) {
  uint8_t octetsTaille[4];
  if (ReadRaw(octetsTaille, 4) < 0) return -1;
  const auto tailleStockee = static_cast<int32_t>(DepuisPetitBoutiste(octetsTaille, 4));
  if (tailleStockee == ACount) return ReadRaw(ABuffer, ACount) < 0 ? -1 : 4 + ACount;
  if (FLeverExceptions) throw EReadError(LoadResString(rsErreurLectureFlux));
  // The value is skipped, so that the next one can be read; a stored size
  // below 0 or beyond the end moves no further than the end.
  const int64_t saut = std::clamp<int64_t>(tailleStockee, 0, OctetsRestants());
  GetStream()->Seek(saut, TSeekOrigin::soCurrent);
  return -1;
}

TMemoryStream* TBinaryFormatterWithSize::TamponNiveauCourant() {
  const auto niveau = static_cast<size_t>(FNiveauSection);
  if (niveau >= FFluxSections.size()) {
    FFluxSections.push_back(std::make_unique<TMemoryStream>());
    return FFluxSections.back().get();
  }
  TMemoryStream* tampon = FFluxSections[niveau].get();
  tampon->SetSize(0);
  tampon->SetPosition(0);
  return tampon;
}

int32_t TBinaryFormatterWithSize::BeginWriteSection(ChaineVue) {
  TamponNiveauCourant();
  ++FNiveauSection;
  return 0;
}

int32_t TBinaryFormatterWithSize::EndWriteSection() {
  if (FNiveauSection == 0) return -1;
  TMemoryStream* tampon = FFluxSections[static_cast<size_t>(FNiveauSection - 1)].get();
  --FNiveauSection;
  return WriteStream(tampon);
}

int32_t TBinaryFormatterWithSize::BeginReadSection(ChaineVue) {
  TMemoryStream* tampon = TamponNiveauCourant();
  const int32_t resultat = ReadStream(tampon);
  if (resultat < 0) return -1;
  tampon->SetPosition(0);
  ++FNiveauSection;
  return resultat;
}

int32_t TBinaryFormatterWithSize::EndReadSection() {
  if (FNiveauSection == 0) return -1;
  --FNiveauSection;
  return 0;
}
