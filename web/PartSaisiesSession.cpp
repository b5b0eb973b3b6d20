#include "web/PartSaisiesSession.h"

#include <mutex>
#include <unordered_map>

#include "web/TraitementReponseSaisie.h"

namespace {

struct TCompteSaisies {
  uint32_t Nombre = 0;
  int64_t Octets = 0;
};

// The lock of every share's counts, and the users' counts: a user has an
// entry only while something of his waits.
struct TRegistreParts {
  std::mutex Verrou;
  std::unordered_map<uint64_t, TCompteSaisies> Utilisateurs;
};

TRegistreParts& RegistreParts() {
  // Never freed: the response objects the ring still holds at exit
  // discharge through it whenever the ring goes.
  static TRegistreParts* registre = new TRegistreParts;
  return *registre;
}

// What the inputs of a user are charged to; 0 for none.
uint64_t CleUtilisateur(uint32_t AGenre, uint32_t ANumero) {
  return ANumero == 0 ? 0 : (uint64_t{AGenre} << 32) | ANumero;
}

// Whoever has nothing waiting is admitted, whatever the size.
bool Admis(const TCompteSaisies& ACompte, const TypeLimitesPartSaisies& ALimites, int64_t AOctets) {
  return ACompte.Nombre == 0 || (ACompte.Nombre < ALimites.Nombre && ACompte.Octets + AOctets <= ALimites.Octets);
}

thread_local TPartSaisiesSession* GPartCourante = nullptr;

}  // namespace

struct TPartSaisiesSession::TEtat {
  TypeLimitesPartSaisies Limites;
  TypeLimitesPartSaisies LimitesUtilisateur;
  uint64_t Utilisateur = 0;
  TCompteSaisies Compte;
};

namespace {

// The response object of a charged input: an ordinary one that gives the
// charge back once, when the ring hands it the input's result (the input
// left the ring) or when it goes without (the ring refused the input).
class TTraitementReponseSaisieDecomptee final : public TTraitementReponseSaisie {
  MK_CLASSE(TTraitementReponseSaisieDecomptee);

 public:
  TTraitementReponseSaisieDecomptee(std::shared_ptr<TPartSaisiesSession::TEtat> AEtat, uint64_t AUtilisateur,
                                    int64_t AOctets)
      : FEtat(std::move(AEtat)), FUtilisateur(AUtilisateur), FOctets(AOctets) {}
  ~TTraitementReponseSaisieDecomptee() override { Decompter(); }

  void SetResultatSaisie(const IPtr<IResultat>& AResultat) override {
    Decompter();
    TTraitementReponseSaisie::SetResultatSaisie(AResultat);
  }

 private:
  void Decompter() {
    TRegistreParts& registre = RegistreParts();
    std::lock_guard<std::mutex> verrou(registre.Verrou);
    if (!FEtat) return;
    --FEtat->Compte.Nombre;
    FEtat->Compte.Octets -= FOctets;
    if (FUtilisateur != 0) {
      const auto utilisateur = registre.Utilisateurs.find(FUtilisateur);
      if (utilisateur != registre.Utilisateurs.end()) {
        utilisateur->second.Octets -= FOctets;
        if (--utilisateur->second.Nombre == 0) registre.Utilisateurs.erase(utilisateur);
      }
    }
    FEtat.reset();
  }

  // Nil once the charge is given back.
  std::shared_ptr<TPartSaisiesSession::TEtat> FEtat;
  uint64_t FUtilisateur;
  int64_t FOctets;
};

MK_DEFINIR_CLASSE(TTraitementReponseSaisieDecomptee, TTraitementReponseSaisie, nullptr)

}  // namespace

TPartSaisiesSession::TPartSaisiesSession(TypeLimitesPartSaisies ASession, TypeLimitesPartSaisies AUtilisateur)
    : FEtat(std::make_shared<TEtat>()) {
  FEtat->Limites = ASession;
  FEtat->LimitesUtilisateur = AUtilisateur;
}

// The inputs still waiting keep the counts alive through their response
// objects: they give their charge back when they leave the ring.
TPartSaisiesSession::~TPartSaisiesSession() = default;

void TPartSaisiesSession::DefinirUtilisateur(uint32_t AGenre, uint32_t ANumero) {
  std::lock_guard<std::mutex> verrou(RegistreParts().Verrou);
  FEtat->Utilisateur = CleUtilisateur(AGenre, ANumero);
}

IPtr<ITraitementReponseSaisie> TPartSaisiesSession::Reserver(int64_t AOctets) {
  TRegistreParts& registre = RegistreParts();
  uint64_t utilisateur = 0;
  {
    std::lock_guard<std::mutex> verrou(registre.Verrou);
    utilisateur = FEtat->Utilisateur;
    if (!Admis(FEtat->Compte, FEtat->Limites, AOctets)) return {};
    if (utilisateur != 0) {
      const auto compte = registre.Utilisateurs.find(utilisateur);
      if (compte != registre.Utilisateurs.end() && !Admis(compte->second, FEtat->LimitesUtilisateur, AOctets))
        return {};
      TCompteSaisies& charge = registre.Utilisateurs[utilisateur];
      ++charge.Nombre;
      charge.Octets += AOctets;
    }
    ++FEtat->Compte.Nombre;
    FEtat->Compte.Octets += AOctets;
  }
  return IPtr<ITraitementReponseSaisie>(
      static_cast<ITraitementReponseSaisie*>(new TTraitementReponseSaisieDecomptee(FEtat, utilisateur, AOctets)));
}

uint32_t TPartSaisiesSession::NombreEnAttente() const {
  std::lock_guard<std::mutex> verrou(RegistreParts().Verrou);
  return FEtat->Compte.Nombre;
}

int64_t TPartSaisiesSession::OctetsEnAttente() const {
  std::lock_guard<std::mutex> verrou(RegistreParts().Verrou);
  return FEtat->Compte.Octets;
}

uint32_t TPartSaisiesSession::NombreEnAttenteUtilisateur(uint32_t AGenre, uint32_t ANumero) {
  TRegistreParts& registre = RegistreParts();
  std::lock_guard<std::mutex> verrou(registre.Verrou);
  const auto compte = registre.Utilisateurs.find(CleUtilisateur(AGenre, ANumero));
  return compte == registre.Utilisateurs.end() ? 0 : compte->second.Nombre;
}

TPartSaisiesSession* TPartSaisiesSession::Courante() { return GPartCourante; }

TGardePartSaisies::TGardePartSaisies(TPartSaisiesSession* APart) : FPrecedente(GPartCourante) {
  GPartCourante = APart;
}

TGardePartSaisies::~TGardePartSaisies() { GPartCourante = FPrecedente; }
