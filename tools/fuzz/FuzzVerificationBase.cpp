// The verifiers and correctors of a loaded base (verification/), over every
// base the school base's reader accepts (the reader of base_scolaire, with
// the corrections after a load that the program's verifier factory
// registers): the base read from its file, lent to the program's list of
// open bases with the product's local services as the verification tool
// holds it, verified as the menu's manual verification does (report only),
// then corrected, then written back and read again.
//
// The input is the base's file. The reader refuses what it cannot read by
// the EExceptionNet family or by the errors of its result (such a base is
// not verified); the verification reports what it finds in its error tree
// and raises nothing. Besides crashes, a finding is a corrected base that
// the program cannot write, or whose file its own reader then refuses.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "foundation/ExceptionNet.h"
#include "foundation/I_Resultat.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurBase.h"

namespace FuzzVerificationBase {

using BaseScolaireFuzz::TCoupleBaseScolaire;

// The options of the menu's manual verification and correction.
constexpr TypeOptionsVerification cDetection = (1U << OV_AvecMessage) | (1U << OV_InvocationManuelle);
constexpr TypeOptionsVerification cCorrection = cDetection | (1U << OV_AvecCorrection);

// The program's declarations, read once as at its start (kept for the run).
const TDeclarationsVerification* gDeclarations = nullptr;

bool EstErreur(const IPtr<IResultat>& AResultat) { return AResultat && AResultat->EstErreur(); }

// Opens the file in the couple, read-write; false (the base closed) when
// the reader refuses it.
bool Ouvrir(TCoupleBaseScolaire& ACouple, const Chaine& AChemin) {
  IPtr<IResultat> erreur;
  bool ouverte = false;
  Fuzz::Tolerer({EExceptionNet::StaticClass()}, [&] {
    ACouple.Base->Ouvrir(AChemin, {GOF_LectureEcriture}, erreur, nullptr, 0, 0, nullptr);
    ouverte = true;
  });
  if (ouverte && !EstErreur(erreur)) return true;
  Fuzz::Tolerer({EExceptionNet::StaticClass()}, [&] { ACouple.Base->FermerBase(false, 0, nullptr, 0); });
  return false;
}

void Fermer(TCoupleBaseScolaire& ACouple) {
  Fuzz::Tolerer({}, [&] { ACouple.Base->FermerBase(false, 0, nullptr, 0); });
}

void Verifier(TCoupleBaseScolaire& ACouple, TypeOptionsVerification AOptions) {
  Fuzz::Tolerer({}, [&] {
    const std::unique_ptr<TVerificateurBase> verificateur(
        TVerificateurBase::Creer<TVerificateurBaseVlm>(ACouple.BaseXi.get(), 1U << OV_AvecMessage, gDeclarations));
    IPtr<IErreur> erreur;
    verificateur->Verifier(CreerOptionsVerification(AOptions).get(), erreur);
  });
}

// The base as the verification tool holds it while it runs: in the list of
// open bases, number 0, with the product's local services (a correction
// calls some).
class TBasePretee {
 public:
  explicit TBasePretee(TCoupleBaseScolaire& ACouple) {
    ACouple.Base->SetProxiesLocaux(new TProxiesServicesLocauxVlm(ACouple.BaseXi.get(), ACouple.Base.get()));
    TypeCoupleBaseXiNetBase couple;
    couple.NetBase = ACouple.Base.get();
    couple.BaseXi = ACouple.BaseXi.get();
    ListeNetBases::ListeNetBases()->AjouterNetBase(0, couple);
  }
  ~TBasePretee() { ListeNetBases::ListeNetBases()->RetirerNetBase(0); }
  TBasePretee(const TBasePretee&) = delete;
  TBasePretee& operator=(const TBasePretee&) = delete;
};

}  // namespace FuzzVerificationBase

namespace FuzzVerificationBase {

void InitialiserCible() {
  // The program's verifier factory, with the corrections after a load.
  TFabriqueVerificateurBaseVlm::Enregistrer();
  gDeclarations = TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase()).release();
  BaseScolaireFuzz::CoupleCommun();
}

void EcrireGraines() {
  Fuzz::EcrireGraine("base", BaseScolaireFuzz::OctetsBaseScolaire(false));
  Fuzz::EcrireGraine("base-commandes", BaseScolaireFuzz::OctetsBaseScolaire(true));
  // A school of a realistic make-up (a tenth of a full one), as the
  // generator writes it through the program's storage.
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = 5;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  options.Sortie = Fuzz::DossierFichiers() + u"ecole.vlm";
  GenerateurBaseScolaire::Generer(options);
  Fuzz::EcrireGraine("ecole-generee", Fuzz::LireFichier(options.Sortie));
  Fuzz::ViderDossierFichiers();
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  TCoupleBaseScolaire& couple = BaseScolaireFuzz::CoupleCommun();
  const Chaine chemin = Fuzz::EcrireFichier(couple.NomFichier(), AOctets, ATaille);
  if (Ouvrir(couple, chemin)) {
    {
      const TBasePretee pretee(couple);
      Verifier(couple, cDetection);
      Verifier(couple, cCorrection);
      IPtr<IResultat> erreur;
      Fuzz::Tolerer({}, [&] { couple.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr); });
      if (EstErreur(erreur)) Fuzz::Signaler("base corrigée que le programme n'écrit pas : " + VersUtf8(erreur->GetMessage()));
    }
    Fermer(couple);
    if (!Ouvrir(couple, chemin)) Fuzz::Signaler("base corrigée et écrite que le programme ne relit pas");
    Fermer(couple);
  }
  Fuzz::ViderDossierFichiers();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"verification_base", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzVerificationBase
