#include "foundation/DisqueVolumeInformations.h"

#include <cerrno>
#include <mutex>

#include "foundation/ClasseFinalisable.h"
#include "foundation/RessourcesFondation.h"
#include "platform/CheminsSysteme.h"
#include "platform/Environnement.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/Volumes.h"

MK_DEFINIR_CLASSE(TDisqueInfos, TObject, nullptr)

namespace {

std::mutex gVerrou;
Chaine gRepertoireApplication;
Chaine gRepertoireImpose;
bool gFinalisationVolumesEnregistree = false;

// Forgets the computed folder at the end of the program.
class TRepertoireApplication : public TClasseFinalisable {
 public:
  static void Finaliser() {
    std::lock_guard<std::mutex> verrou(gVerrou);
    gRepertoireApplication.clear();
    gRepertoireImpose.clear();
    gFinalisationVolumesEnregistree = false;
  }
};

Chaine CalculerRepertoireApplication() {
  if (!gRepertoireImpose.empty()) return gRepertoireImpose;
  Chaine repertoire;
  if (LireVariableEnvironnement(u"MK_DOSSIER_PROGRAMME", repertoire) && !repertoire.empty()) {
    return AvecSeparateurFinal(CheminComplet(repertoire));
  }
  const Chaine executable = CheminExecutable();
  const size_t barre = executable.find_last_of(u'/');
  return barre == Chaine::npos ? AvecSeparateurFinal(RepertoireCourant()) : executable.substr(0, barre + 1);
}

// The status texts, one per status; only an undetermined state has its own.
Chaine TexteDuStatut(EDiskStatus AStatut) {
  return AStatut == EDiskStatus::DS_UnKnown ? LoadResString(rsDisqueEtatIndetermine) : Chaine();
}

Chaine RacineDuLecteur(const Chaine& ALecteur) {
  Chaine racine = AvecBarresObliques(ALecteur);
  if (!racine.empty() && racine.back() != u'/') racine += u'/';
  return racine;
}

}  // namespace

namespace DisqueVolumeInformations {

Chaine RepertoireApplication() {
  std::lock_guard<std::mutex> verrou(gVerrou);
  if (gRepertoireApplication.empty()) {
    gRepertoireApplication = CalculerRepertoireApplication();
    if (!gFinalisationVolumesEnregistree) {
      gFinalisationVolumesEnregistree = true;
      TClasseFinalisable::EnregistrerFinalisation<TRepertoireApplication>();
    }
  }
  return gRepertoireApplication;
}

void FixerRepertoireApplication(const Chaine& ARepertoire) {
  std::lock_guard<std::mutex> verrou(gVerrou);
  gRepertoireImpose = ARepertoire.empty() ? Chaine() : AvecSeparateurFinal(CheminComplet(ARepertoire));
  gRepertoireApplication.clear();
}

}  // namespace DisqueVolumeInformations

TDisqueInfos::TDisqueInfos(const Chaine& AStrLecteurOrPath) : FStrLecteur(LecteurDuChemin(AStrLecteurOrPath)) {}

Chaine TDisqueInfos::LecteurDuChemin(const Chaine& AChemin) { return PointDeMontage(AChemin); }

EDiskStatus TDisqueInfos::StatutDeLErreur(int32_t ACode) {
  switch (ACode) {
    case ENOENT:
    case ENOTDIR: return EDiskStatus::DS_PathNotFound;
    case ENOMEDIUM: return EDiskStatus::DS_NoDiskInDrive;
    case EIO:
    case EMEDIUMTYPE: return EDiskStatus::DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT: return EDiskStatus::DS_DiskIsFull;
    case EUCLEAN: return EDiskStatus::DS_DiskIsCorrupted;
    case EROFS: return EDiskStatus::DS_DiskIsWriteProtected;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ENOTCONN:
    case ESTALE: return EDiskStatus::DS_NetworkUnReachable;
    default: return EDiskStatus::DS_UnKnown;
  }
}

EDiskStatus TDisqueInfos::GetStatutDisque(const Chaine& AStrLecteur, Chaine* AMessage, bool AEstUnLecteur) {
  if (AMessage != nullptr) AMessage->clear();
  const Chaine lecteur = AEstUnLecteur ? AStrLecteur : LecteurDuChemin(AStrLecteur);
  const Chaine racine = RacineDuLecteur(lecteur);
  int32_t code = 0;
  EDiskStatus statut;
  switch (SonderRacine(racine, code)) {
    case TResultatSondage::Entrees: return EDiskStatus::DS_DiskHasFiles;
    case TResultatSondage::Vide:
      statut = EDiskStatus::DS_DiskIsEmpty;
      // The search found nothing, as a search for a missing file does.
      code = ENOENT;
      break;
    default: statut = StatutDeLErreur(code); break;
  }
  if (AMessage != nullptr) {
    Chaine texte = TexteDuStatut(statut);
    if (texte.empty()) texte = SysErrorMessage(code);
    *AMessage = texte + Format(u" (%s)", {racine});
  }
  return statut;
}

EDiskStatus TDisqueInfos::GetStatutDisque() const { return GetStatutDisque(FStrLecteur, nullptr, true); }

EDiskStatus TDisqueInfos::GetStatutDisque(Chaine& AMessage) const {
  return GetStatutDisque(FStrLecteur, &AMessage, true);
}

uint32_t TDisqueInfos::GetTypeDisque(const Chaine& AStrLecteur, bool AEstUnLecteur) {
  const Chaine lecteur = AEstUnLecteur ? AStrLecteur : LecteurDuChemin(AStrLecteur);
  return GetDriveType(RacineDuLecteur(lecteur));
}

uint32_t TDisqueInfos::GetTypeDisque() const { return GetTypeDisque(FStrLecteur, true); }

bool TDisqueInfos::LeDisqueEstPret(const Chaine& AStrLecteur, Chaine* AMessage, bool AEstUnLecteur) {
  switch (GetStatutDisque(AStrLecteur, AMessage, AEstUnLecteur)) {
    case EDiskStatus::DS_Success:
    case EDiskStatus::DS_FileNotFound:
    case EDiskStatus::DS_DiskHasFiles:
    case EDiskStatus::DS_DiskIsEmpty:
    case EDiskStatus::DS_DiskIsFull: return true;
    default: return false;
  }
}

bool TDisqueInfos::LeDisqueEstPret() const { return LeDisqueEstPret(FStrLecteur, nullptr, true); }

bool TDisqueInfos::LeDisqueEstPret(Chaine& AMessage) const { return LeDisqueEstPret(FStrLecteur, &AMessage, true); }
