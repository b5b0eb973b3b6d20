#include "services/tests/DoublesServicesEssai.h"

#include <charconv>
#include <cstring>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Cryptage.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "platform/Texte.h"

struct TDoublesServices::TEtat {
  std::vector<std::string> Journal;
  int32_t Appels = 0;
  int32_t AppelEnEchec = 0;
  std::function<void()> Lever;
};

namespace {

// One double: the description's stub aggregated into this object, which
// receives its calls.
class TDoubleService : public TObjetInterfacable, public IAppelService {
 public:
  TDoubleService(const TDescriptionService& ADescription, TDoublesServices::TAction AAction,
                 std::shared_ptr<TDoublesServices::TEtat> AEtat)
      : TObjetInterfacable(true), FDescription(ADescription), FAction(std::move(AAction)), FEtat(std::move(AEtat)) {}

  void Appeler(int32_t ASlot, void* const* AArguments) override {
    const TDescriptionMethode& methode = FDescription.Methodes[ASlot];
    std::string texte = VersUtf8(FDescription.Nom) + "." + VersUtf8(methode.Nom) + "(";
    // The argument table holds the result first when the method has one.
    const int32_t decalage = methode.Resultat != nullptr ? 1 : 0;
    bool premier = true;
    for (int32_t i = 0; i < methode.NombreParametres; ++i) {
      const TDescriptionParametre& parametre = methode.Parametres[i];
      if (parametre.Drapeau == DrapeauParametre::Out) continue;
      if (!premier) texte += ",";
      premier = false;
      const void* valeur = AArguments[i + decalage];
      if (EstCredentiel(parametre))
        texte += "\"" + VersUtf8(Cryptage::kTexteCredentielMasque) + "\"";
      else
        texte += parametre.TableauOuvert ? ValeurOuvert(valeur, parametre.Type)
                                         : TDoublesServices::Valeur(valeur, parametre.Type);
    }
    FEtat->Journal.push_back(texte + ")");
    if (++FEtat->Appels == FEtat->AppelEnEchec && FEtat->Lever) FEtat->Lever();
    if (FAction) FAction(ASlot, AArguments);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    if (AIID == FDescription.Guid) {
      *AObj = Stub()->InterfaceService();
      return true;
    }
    return ChercherInterfaces<TDoubleService, IAppelService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  // A text that carries a login or a password, clear or as the hexadecimal
  // text of its scrambled field: a journal shows it masked, as it shows the
  // scrambled fields of a record.
  static bool EstCredentiel(const TDescriptionParametre& AParametre) {
    if (AParametre.TableauOuvert || AParametre.Type == nullptr || AParametre.Type->Kind != tkUString) return false;
    const ChaineVue nom = AParametre.Nom;
    return nom.starts_with(u"ALogin") || nom.starts_with(u"AMotDePasse");
  }

  static std::string ValeurOuvert(const void* AValeur, const TTypeInfo* AType) {
    const auto& tableau = *static_cast<const TypeTableauOuvert*>(AValeur);
    std::string texte = "[";
    const auto* elements = static_cast<const uint8_t*>(tableau.PtrValeurs);
    for (int32_t i = 0; i <= tableau.TailleMoinsUn; ++i)
      texte += (i != 0 ? "," : "") + TDoublesServices::Valeur(elements + i * AType->Taille, AType);
    return texte + "]";
  }

  TStubService* Stub() {
    if (!FStub) FStub.reset(FDescription.CreerStub(this, CommeInterface()));
    return FStub.get();
  }

  const TDescriptionService& FDescription;
  TDoublesServices::TAction FAction;
  std::shared_ptr<TDoublesServices::TEtat> FEtat;
  std::unique_ptr<TStubService> FStub;
};

// The shortest text that reads back as the same value.
template <class T>
std::string Reel(T AValeur) {
  char texte[32];
  const std::to_chars_result fin = std::to_chars(texte, texte + sizeof texte, AValeur);
  return std::string(texte, fin.ptr);
}

}  // namespace

TDoublesServices::TDoublesServices(TListeProxiesServicesInvocables* AListe)
    : FListe(AListe), FEtat(std::make_shared<TEtat>()) {}

TDoublesServices::~TDoublesServices() = default;

void TDoublesServices::Simuler(const TDescriptionService& ADescription, TAction AAction) {
  IPtr<IInterface> double_(static_cast<IAppelService*>(new TDoubleService(ADescription, std::move(AAction), FEtat)));
  FListe->SetProxy(ADescription.Guid, double_.get());
}

void TDoublesServices::EchouerAuAppel(int32_t AAppel, std::function<void()> ALever) {
  FEtat->AppelEnEchec = AAppel;
  FEtat->Lever = std::move(ALever);
}

const std::vector<std::string>& TDoublesServices::Journal() const { return FEtat->Journal; }

int32_t TDoublesServices::NombreAppels() const { return FEtat->Appels; }

std::string TDoublesServices::Valeur(const void* AValeur, const TTypeInfo* AType) {
  if (AType == nullptr) return "?";
  // Scrambled credentials are never shown, not even scrambled.
  if (AType == &TypeInfo_TypeLoginCrypte || AType == &TypeInfo_TypeMotDePasseCrypte)
    return VersUtf8(Cryptage::kTexteCredentielMasque);
  const auto* octets = static_cast<const uint8_t*>(AValeur);
  switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
      return std::to_string(LireOrdinal(AValeur, *AType));
    case tkInt64: {
      int64_t valeur = 0;
      std::memcpy(&valeur, AValeur, sizeof valeur);
      return std::to_string(valeur);
    }
    case tkFloat:
      if (AType->TypeFlottant == ftSingle) return Reel(*static_cast<const float*>(AValeur));
      return Reel(*static_cast<const double*>(AValeur));
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
      return "\"" + VersUtf8(*static_cast<const Chaine*>(AValeur)) + "\"";
    case tkSet: {
      std::string texte = "[";
      bool premier = true;
      const int64_t premierOctet = AType->Min / 8;
      for (int64_t e = AType->Min; e <= AType->Max; ++e) {
        const int64_t bit = e - premierOctet * 8;
        if ((octets[bit / 8] >> (bit % 8) & 1) == 0) continue;
        texte += (premier ? "" : ",") + std::to_string(e);
        premier = false;
      }
      return texte + "]";
    }
    case tkRecord: {
      std::string texte = "{";
      for (int32_t i = 0; i < AType->NombreChamps; ++i)
        texte += (i != 0 ? "," : "") + Valeur(octets + AType->Champs[i].Offset, AType->Champs[i].Type);
      return texte + "}";
    }
    case tkArray: {
      std::string texte = "[";
      const int32_t taille = AType->NombreElements != 0 ? AType->Taille / AType->NombreElements : 0;
      for (int32_t i = 0; i < AType->NombreElements; ++i)
        texte += (i != 0 ? "," : "") + Valeur(octets + i * taille, AType->TypeElement);
      return texte + "]";
    }
    case tkDynArray: {
      const TOperationsTableauDynamique* tableau = AType->Tableau;
      std::string texte = "[";
      const auto* elements = static_cast<const uint8_t*>(tableau->ElementsLecture(AValeur));
      for (int32_t i = 0; i < tableau->Longueur(AValeur); ++i)
        texte += (i != 0 ? "," : "") + Valeur(elements + i * tableau->TailleElement, AType->TypeElement);
      return texte + "]";
    }
    case tkInterface:
      return *static_cast<const void* const*>(AValeur) == nullptr ? "nil" : "<" + VersUtf8(AType->Nom) + ">";
    case tkClass: {
      const auto* objet = *static_cast<const TObject* const*>(AValeur);
      return objet == nullptr ? "nil" : VersUtf8(objet->ClassName());
    }
    default:
      return "<" + VersUtf8(AType->Nom) + ">";
  }
}

namespace DoublesServicesEssai {

std::vector<uint32_t> Tableau(void* const* AArguments, int32_t AIndice) {
  const TypeTableauOuvert& tableau = ArgumentService<TypeTableauOuvert>(AArguments, AIndice);
  const uint32_t* valeurs = static_cast<const uint32_t*>(tableau.PtrValeurs);
  return {valeurs, valeurs + tableau.TailleMoinsUn + 1};
}

std::string Liste(const std::vector<uint32_t>& ANumeros) {
  std::string texte = "[";
  for (size_t i = 0; i < ANumeros.size(); ++i) texte += (i != 0 ? "," : "") + std::to_string(ANumeros[i]);
  return texte + "]";
}

bool Methode(const TDescriptionService& ADescription, int32_t ASlot, const char16_t* ANom) {
  return Chaine(ADescription.Methodes[ASlot].Nom) == ANom;
}

TDoublesServices::TAction Effets(const TDescriptionService& ADescription,
                                 std::vector<std::pair<Chaine, TEffet>> AEffets) {
  return [&ADescription, AEffets](int32_t ASlot, void* const* AArguments) {
    for (const auto& [nom, effet] : AEffets)
      if (Chaine(ADescription.Methodes[ASlot].Nom) == nom) effet(AArguments);
  };
}

}  // namespace DoublesServicesEssai
