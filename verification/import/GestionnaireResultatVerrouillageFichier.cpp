#include "verification/import/GestionnaireResultatVerrouillageFichier.h"

#include "datacore/NetBase.h"
#include "datacore/NetBaseChemins.h"
#include "datacore/NetFichier.h"
#include "foundation/BaseCourante.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Format.h"
#include "platform/InfosFichiers.h"
#include "verification/import/RessourcesImport.h"

MK_DEFINIR_CLASSE(TGestionnaireResultatVerrouillageFichier, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireResultatVerrouillageFichierAuxiliaire, TGestionnaireResultatVerrouillageFichier, nullptr)

namespace {

// A file (not a folder) at the path; ALectureSeule: nobody may write it.
bool FichierExisteVerrouillage(const Chaine& AChemin, bool& ALectureSeule) {
  ALectureSeule = false;
  if (AChemin.empty()) return false;
  TInfosEntree infos;
  if (!LireInfosEntree(AChemin, infos) || infos.EstRepertoire) return false;
  ALectureSeule = infos.LectureSeule;
  return true;
}

Chaine MessageEchecVerrouillage(TNetBase* ANetBase, const std::vector<TNetFichier*>& AFichiersEnEchec) {
  int32_t lectureSeule = 0;
  for (TNetFichier* fichier : AFichiersEnEchec) {
    bool seule = false;
    if (fichier != nullptr && FichierExisteVerrouillage(fichier->GetNomComplet(), seule) && seule) ++lectureSeule;
  }
  const Chaine premier = AFichiersEnEchec.empty() || AFichiersEnEchec.front() == nullptr
                             ? Chaine()
                             : AFichiersEnEchec.front()->GetNomComplet();
  const int32_t nbFichiers = ANetBase != nullptr ? ANetBase->NbFichiers() : 0;
  Chaine nomBase;
  if (nbFichiers > 0 && ANetBase->GetFichier(0) != nullptr)
    nomBase = NetBaseChemins::NomFichier(ANetBase->GetFichier(0)->GetNomComplet());
  else if (ANetBase != nullptr)
    nomBase = NetBaseChemins::NomFichier(ANetBase->GetNomBase());

  bool premierLectureSeule = false;
  if (!FichierExisteVerrouillage(premier, premierLectureSeule))
    return Format(LoadResString(GestionnaireResultatVerrouillageFichier_RS_DroitsEcritureFichier),
                  {NetBaseChemins::NomFichier(premier)});
  const int32_t nbEchecs = static_cast<int32_t>(AFichiersEnEchec.size());
  if (lectureSeule == 0) {
    if (nbEchecs >= nbFichiers)
      return Format(LoadResString(GestionnaireResultatVerrouillageFichier_RS_BaseEnCoursUtilisation), {nomBase});
    return Format(LoadResString(GestionnaireResultatVerrouillageFichier_RS_FichiersEnCoursUtilisation),
                  {nbEchecs, nbFichiers, nomBase});
  }
  if (lectureSeule >= nbFichiers)
    return Format(LoadResString(GestionnaireResultatVerrouillageFichier_RS_BaseLectureSeule), {nomBase});
  return Format(LoadResString(GestionnaireResultatVerrouillageFichier_RS_FichiersLectureSeule),
                {lectureSeule, nbFichiers, nomBase});
}

}  // namespace

TGestionnaireResultatVerrouillageFichier::TGestionnaireResultatVerrouillageFichier() : TObjetInterfacable(true) {}

bool TGestionnaireResultatVerrouillageFichier::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireResultatVerrouillageFichier, IGestionResultatVerrouillageFichier>(this, AIID,
                                                                                                           AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TGestionnaireResultatVerrouillageFichier::Traiter(TNetBase* ANetBase, TypeModeOuvertureFichier,
                                                       TypeModeOuvertureFichier AModeSuivant,
                                                       const std::vector<TNetFichier*>& AFichiersEnEchec) {
  // The base still has a mode to try: the failure is not final yet.
  if (AModeSuivant != GOF_Aucun) return;
  TraiterEchecVerrouillage(ANetBase, AFichiersEnEchec, true);
}

void TGestionnaireResultatVerrouillageFichier::SignalerOuverture(TNetBase*, TypeModeOuvertureFichier) {}

void TGestionnaireResultatVerrouillageFichier::TraiterEchecCommun(TNetBase* ANetBase,
                                                                  const std::vector<TNetFichier*>& AFichiersEnEchec,
                                                                  bool AAvecMessage) {
  EExceptionVerrouillageFichier exception(NouvelleErreur(MessageEchecVerrouillage(ANetBase, AFichiersEnEchec)));
  const IPtr<IResultat> resultat = exception.GetResultat();
  if (AAvecMessage && !FSansMessage && resultat) {
    // The box speaks of the base the person works on, whatever base failed.
    Stockage::TGardeBaseCourante garde(0);
    MKMessagesAvecDelai::AfficherMessageNCheckBox(true, resultat->GetMessage(), Chaine(), GBM_Alerte, BM_Fermer);
  }
  throw exception;
}

void TGestionnaireResultatVerrouillageFichierAuxiliaire::TraiterEchecVerrouillage(
    TNetBase* ANetBase, const std::vector<TNetFichier*>& AFichiersEnEchec, bool) {
  TraiterEchecCommun(ANetBase, AFichiersEnEchec, false);
}
