#include "services/meetings/ImplServiceTrv_CoursConseilDeClasse.h"

#include "base/BaseXiTrv.h"
#include "platform/DateHeure.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TServiceCoursConseilDeClasse, TServiceAccesCoursDirect, nullptr)

TServiceCoursConseilDeClasse::TServiceCoursConseilDeClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                           TNetBase* ANetBase)
    : TServiceAccesCoursDirect(AListe, ABase, ANetBase) {}

void TServiceCoursConseilDeClasse::EnregistrerProxies() {
  EnregistrerSiAbsent(DescriptionServiceCoursConseilDeClasse, cMasqueClientsTrvEtVlm);
}

bool TServiceCoursConseilDeClasse::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceCoursConseilDeClasse, IServiceCoursConseilDeClasse>(this, AIID, AObj) ||
         TServiceAccesCoursDirect::ChercherInterface(AIID, AObj);
}

template <class TChangement>
void TServiceCoursConseilDeClasse::ChangerConseil(uint32_t ANumeroCours, TChangement&& AChangement) {
  XiCours().VerifierArticleExiste(ANumeroCours, false);
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  if (cours.StatutCours != ConseilDeClasse) return;
  if (AChangement(cours)) DoModifierCours(ANumeroCours, cours);
}

void TServiceCoursConseilDeClasse::Depositionner(uint32_t ANumeroCours) {
  ChangerConseil(ANumeroCours, [](TypeCours& ACours) {
    if (ACours.Etat != TypeEtatCours::EnEchec && ACours.Etat != TypeEtatCours::Pose) return false;
    ACours.Etat = TypeEtatCours::APoser;
    ACours.Place = cPlaceConseilNonPose;
    return true;
  });
}

IPtr<IResultat> TServiceCoursConseilDeClasse::DepositionnerTableau(TOpenArray<uint32_t> ATableauCours,
                                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, XiCours(), ATableauCours, AOption,
                          [this](uint32_t ANumero) { Depositionner(ANumero); });
}

void TServiceCoursConseilDeClasse::Deverrouiller(uint32_t ANumeroCours) {
  ChangerConseil(ANumeroCours, [](TypeCours& ACours) {
    if (ACours.Etat != TypeEtatCours::Impose) return false;
    ACours.Etat = TypeEtatCours::Pose;
    return true;
  });
}

void TServiceCoursConseilDeClasse::Verrouiller(uint32_t ANumeroCours) {
  ChangerConseil(ANumeroCours, [](TypeCours& ACours) {
    if (ACours.Etat != TypeEtatCours::Pose) return false;
    ACours.Etat = TypeEtatCours::Impose;
    return true;
  });
}

void TServiceCoursConseilDeClasse::ModifieEtatPlaceEtDuree(uint32_t ANumeroCours, TypeEtatCours AEtatConseil,
                                                           uint32_t APlace, uint32_t ADuree) {
  ChangerConseil(ANumeroCours, [&](TypeCours& ACours) {
    const bool place = AEtatConseil == TypeEtatCours::Impose || AEtatConseil == TypeEtatCours::Pose;
    ACours.Etat = AEtatConseil;
    ACours.Place = place ? APlace : cPlaceConseilNonPose;
    ACours.Duree = ADuree;
    ACours.DerniereModif = Now();
    return true;
  });
}

void TServiceCoursConseilDeClasse::ModifierDerniereModif(uint32_t ANumeroCours, TDateTime ADerniereModif) {
  ChangerConseil(ANumeroCours, [&](TypeCours& ACours) {
    ACours.DerniereModif = ADerniereModif;
    return true;
  });
}
