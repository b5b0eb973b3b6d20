#include "foundation/Formatter.h"

#include <memory>

#include "foundation/FormatsSerialisation.h"
#include "foundation/Instanciateur.h"
#include "foundation/MetaInfo.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "platform/TypeInfo.h"

namespace {

constexpr char16_t kNomNil[] = u"NIL";

// The registry's lock, held while a class name is resolved.
class VerrouMetaInfo {
 public:
  VerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~VerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  VerrouMetaInfo(const VerrouMetaInfo&) = delete;
  VerrouMetaInfo& operator=(const VerrouMetaInfo&) = delete;
};

}  // namespace

MK_DEFINIR_CLASSE(TCustomFormatter, TObjetInterfacable, nullptr)

TCustomFormatter::TCustomFormatter(TEncoding* AEncodage, bool ALeverExceptions, TStream* AFlux,
                                   bool AProprietaireFlux, IInterface* AConteneur)
    : TObjetInterfacable(AConteneur, false),
      FProprietaireFlux(AProprietaireFlux),
      FLeverExceptions(ALeverExceptions),
      FFlux(AFlux),
      FEncodage(AEncodage != nullptr ? AEncodage : TEncoding::UTF8()) {
  if (FFlux == nullptr) {
    FFlux = new TMemoryStream;
    FProprietaireFlux = true;
  }
}

TCustomFormatter::~TCustomFormatter() {
  if (FProprietaireFlux) delete FFlux;
  FFlux = nullptr;
}

bool TCustomFormatter::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCustomFormatter, IFormatter, IFormatterTypesSimples>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TStream* TCustomFormatter::GetStream() { return FFlux; }

int32_t TCustomFormatter::TaillePrefixeValeur() { return 0; }

int32_t TCustomFormatter::TailleSuffixeValeur() { return 0; }

int32_t TCustomFormatter::EchecEcriture() {
  if (FLeverExceptions) throw EWriteError(LoadResString(rsErreurEcritureFlux));
  return -1;
}

int32_t TCustomFormatter::EchecLecture() {
  if (FLeverExceptions) throw EReadError(LoadResString(rsErreurLectureFlux));
  return -1;
}

std::string TCustomFormatter::EncoderTexte(ChaineVue ATexte) {
  if (FEncodage == TEncoding::UTF8()) return VersUtf8(ATexte);
  const std::vector<uint8_t> octets = FEncodage->GetBytes(ATexte);
  return std::string(octets.begin(), octets.end());
}

Chaine TCustomFormatter::DecoderTexte(const uint8_t* AOctets, size_t ATaille) {
  if (FEncodage == TEncoding::UTF8())
    return DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  return FEncodage->GetString(AOctets, ATaille);
}

// ------------------------------------------------------ meta-information

int32_t TCustomFormatter::WriteMetaInfo(IMetaInfo* AMetaInfo) {
  if (AMetaInfo == nullptr) return WriteString(kNomNil);
  return WriteString(AMetaInfo->GetNom());
}

int32_t TCustomFormatter::ReadMetaInfo(IPtr<IMetaInfo>& AMetaInfo) {
  AMetaInfo.reset();
  Chaine nom;
  const int32_t resultat = ReadString(nom);
  if (resultat < 0 || nom == kNomNil) return resultat;
  TSingletonMetaInfo::GetMetaInfoParNom(nom, AMetaInfo);
  if (!AMetaInfo) throw Exception(Format(LoadResString(rsMetaInfosIncompletes), {nom}));
  return resultat;
}

int32_t TCustomFormatter::WriteClass(TClass AValeur) {
  VerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(AValeur, metaInfo);
  return WriteMetaInfo(metaInfo.get());
}

int32_t TCustomFormatter::ReadClass(TClass& AValeur) {
  VerrouMetaInfo verrou;
  IPtr<IMetaInfo> metaInfo;
  const int32_t resultat = ReadMetaInfo(metaInfo);
  const IPtr<IMetaInfoClasse> metaInfoClasse = Supports<IMetaInfoClasse>(metaInfo);
  AValeur = metaInfoClasse ? metaInfoClasse->GetClasse() : nullptr;
  return resultat;
}

// ----------------------------------------------------- forwarded pairs

int32_t TCustomFormatter::WriteInteger(int32_t AValeur) { return WriteLongInt(AValeur); }

int32_t TCustomFormatter::ReadInteger(int32_t& AValeur) {
  int32_t valeur = 0;
  const int32_t resultat = ReadLongInt(valeur);
  if (resultat >= 0) AValeur = valeur;
  return resultat;
}

int32_t TCustomFormatter::WriteCardinal(uint32_t AValeur) { return WriteLongWord(AValeur); }

int32_t TCustomFormatter::ReadCardinal(uint32_t& AValeur) {
  uint32_t valeur = 0;
  const int32_t resultat = ReadLongWord(valeur);
  if (resultat >= 0) AValeur = valeur;
  return resultat;
}

int32_t TCustomFormatter::WriteReal(double AValeur) { return WriteDouble(AValeur); }

int32_t TCustomFormatter::ReadReal(double& AValeur) {
  double valeur = 0;
  const int32_t resultat = ReadDouble(valeur);
  if (resultat >= 0) AValeur = valeur;
  return resultat;
}

// ------------------------------------------------- values by type

int32_t TCustomFormatter::Write(const void* AValeur, const TTypeInfo* ATypeInfo) {
  const TTypeKind genre = ATypeInfo != nullptr ? ATypeInfo->Kind : tkUnknown;
  switch (genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
      switch (ATypeInfo->TypeOrdinal) {
        case otSByte: return WriteShortInt(*static_cast<const int8_t*>(AValeur));
        case otUByte: return WriteByte(*static_cast<const uint8_t*>(AValeur));
        case otSWord: return WriteSmallInt(*static_cast<const int16_t*>(AValeur));
        case otUWord: return WriteWord(*static_cast<const uint16_t*>(AValeur));
        case otSLong:
        case otULong: return WriteCardinal(*static_cast<const uint32_t*>(AValeur));
      }
      break;
    case tkFloat:
      switch (ATypeInfo->TypeFlottant) {
        case ftSingle: return WriteSingle(*static_cast<const float*>(AValeur));
        case ftDouble: return WriteDouble(*static_cast<const double*>(AValeur));
        case ftExtended: return WriteExtended(*static_cast<const Extended*>(AValeur));
        case ftComp:
        case ftCurr: return 0;
      }
      break;
    case tkClassRef: return WriteClass(*static_cast<const TClass*>(AValeur));
    case tkInt64: return WriteInt64(*static_cast<const int64_t*>(AValeur));
    case tkUString: return WriteString(*static_cast<const Chaine*>(AValeur));
    default: break;
  }
  throw Exception(Format(LoadResString(rsNeSaitPasEcrire), {ClassName(), NomTypeKind(genre)}));
}

int32_t TCustomFormatter::Read(void* AValeur, const TTypeInfo* ATypeInfo) {
  const TTypeKind genre = ATypeInfo != nullptr ? ATypeInfo->Kind : tkUnknown;
  switch (genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
      switch (ATypeInfo->TypeOrdinal) {
        case otSByte: return ReadShortInt(*static_cast<int8_t*>(AValeur));
        case otUByte: return ReadByte(*static_cast<uint8_t*>(AValeur));
        case otSWord: return ReadSmallInt(*static_cast<int16_t*>(AValeur));
        case otUWord: return ReadWord(*static_cast<uint16_t*>(AValeur));
        case otSLong: return ReadInteger(*static_cast<int32_t*>(AValeur));
        case otULong: return ReadCardinal(*static_cast<uint32_t*>(AValeur));
      }
      break;
    case tkFloat:
      switch (ATypeInfo->TypeFlottant) {
        case ftSingle: return ReadSingle(*static_cast<float*>(AValeur));
        case ftDouble: return ReadDouble(*static_cast<double*>(AValeur));
        case ftExtended: return ReadExtended(*static_cast<Extended*>(AValeur));
        case ftComp:
        case ftCurr: return 0;
      }
      break;
    case tkClassRef: return ReadClass(*static_cast<TClass*>(AValeur));
    case tkInt64: return ReadInt64(*static_cast<int64_t*>(AValeur));
    case tkUString: return ReadString(*static_cast<Chaine*>(AValeur));
    default: break;
  }
  throw Exception(Format(LoadResString(rsNeSaitPasLire), {ClassName(), NomTypeKind(genre)}));
}

// ------------------------------------------------------------ raw bytes

int32_t TCustomFormatter::WriteBuffer(const void* ABuffer, int32_t ACount) {
  const auto* octets = static_cast<const uint8_t*>(ABuffer);
  int32_t total = 0;
  for (int32_t i = 0; i < ACount; ++i) {
    const int32_t resultat = WriteByte(octets[i]);
    if (resultat < 0) return -1;
    total += resultat;
  }
  return total;
}

int32_t TCustomFormatter::ReadBuffer(void* ABuffer, int32_t ACount) {
  auto* octets = static_cast<uint8_t*>(ABuffer);
  int32_t total = 0;
  for (int32_t i = 0; i < ACount; ++i) {
    const int32_t resultat = ReadByte(octets[i]);
    if (resultat < 0) return -1;
    total += resultat;
  }
  return total;
}

// ------------------------------------------------------------- settings

TEncoding* TCustomFormatter::GetEncoding() { return FEncodage; }

void TCustomFormatter::SetEncoding(TEncoding* AEncodage) {
  FEncodage = AEncodage != nullptr ? AEncodage : TEncoding::UTF8();
}

bool TCustomFormatter::GetLeverExceptions() { return FLeverExceptions; }

void TCustomFormatter::SetLeverExceptions(bool ALeverExceptions) { FLeverExceptions = ALeverExceptions; }

IPtr<IContexteSerialisation> TCustomFormatter::GetContexte() { return FContexte; }

void TCustomFormatter::SetContexte(IContexteSerialisation* AContexte) { FContexte = AContexte; }

// -------------------------------------------------------------- objects

void TCustomFormatter::WriteObject(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) {
  if (AObjet == nullptr) {
    WriteMetaInfo(nullptr);
    return;
  }
  const IPtr<IAvecMetaInfoClasse> avecMetaInfo = Supports<IAvecMetaInfoClasse>(AObjet);
  if (!avecMetaInfo) return;
  {
    VerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> metaInfo;
    avecMetaInfo->GetMetaInfoClasse(metaInfo);
    WriteMetaInfo(metaInfo.get());
  }
  AFormat->Serialiser(AObjet, this);
}

void TCustomFormatter::WriteObject(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
  if (AObjet == nullptr) {
    WriteMetaInfo(nullptr);
    return;
  }
  if (auto* interface = dynamic_cast<IInterface*>(AObjet)) WriteObject(interface, AFormat);
}

TObject* TCustomFormatter::CreerObjetLu(Chaine& ANom) {
  VerrouMetaInfo verrou;
  IPtr<IMetaInfo> metaInfo;
  ReadMetaInfo(metaInfo);
  if (!metaInfo) return nullptr;
  ANom = metaInfo->GetNom();
  const IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(metaInfo);
  TObject* objet = instanciateur ? instanciateur->Instancier() : nullptr;
  // An object that cannot be created, or whose body cannot be read, would
  // leave its body in the stream and every later read out of step.
  if (objet != nullptr && dynamic_cast<IInterface*>(objet) == nullptr) {
    delete objet;
    objet = nullptr;
  }
  if (objet == nullptr) throw EReadError(Format(LoadResString(rsObjetSansInstanciateur), {ANom}));
  return objet;
}

void TCustomFormatter::ReadObject(TypeClasseFormatSerialisation AFormat, IPtr<IInterface>& AObjet) {
  AObjet.reset();
  Chaine nom;
  TObject* objet = CreerObjetLu(nom);
  if (objet == nullptr) return;
  auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
  if (interfacable == nullptr) {
    // Its interfaces count no references (an exception, a stream): no
    // release could ever free it, the reference handed out would leak it.
    delete objet;
    throw EReadError(Format(LoadResString(rsObjetSansComptageReferences), {nom}));
  }
  // From here the reference is the instance's only owner: an instance its
  // class made owned becomes free-when-unreferenced, and a failed body goes
  // with the reference.
  IPtr<IInterface> lu(interfacable->CommeInterface());
  interfacable->Liberer();
  AFormat->Deserialiser(lu.get(), this);
  AObjet = std::move(lu);
}

TObject* TCustomFormatter::ReadObject(TypeClasseFormatSerialisation AFormat) {
  Chaine nom;
  TObject* objet = CreerObjetLu(nom);
  if (objet == nullptr) return nullptr;
  return LireObjetPossede(objet, nom, AFormat);
}

TObject* TCustomFormatter::LireObjetPossede(TObject* AObjet, ChaineVue ANom, TypeClasseFormatSerialisation AFormat) {
  std::unique_ptr<TObject> garde(AObjet);
  auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet);
  if (interfacable != nullptr && interfacable->LiberationAuto())
    // Its class makes it free-when-unreferenced (a result, a typed value):
    // the references its body's reading takes and drops would free it
    // before its reader got it, and the reader would free it again. Nothing
    // references it yet, so it goes now.
    throw EReadError(Format(LoadResString(rsObjetLibereParSesReferences), {ANom}));
  // The caller never receives an instance whose body failed: it goes with
  // the failure.
  if (auto* interface = dynamic_cast<IInterface*>(AObjet)) AFormat->Deserialiser(interface, this);
  return garde.release();
}
