#include "services/timetable/ImplServiceTrv_AnnulationCours_Direct.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/TableauDynamique.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_InfosDemandeRemplacement.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"

MK_DEFINIR_CLASSE(TServiceAnnulationCoursDirect, TServiceAccesCoursDirect, nullptr)

namespace {

constexpr const char16_t* cPassageEnArgument = u"passage en argument";

}  // namespace

TServiceAnnulationCoursDirect::TServiceAnnulationCoursDirect(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                             TNetBase* ANetBase)
    : TServiceAccesCoursDirect(AListe, ABase, ANetBase) {}

void TServiceAnnulationCoursDirect::EnregistrerProxies() {
  EnregistrerSiAbsent(DescriptionServiceAnnulationCoursDirect, cMasqueClientsTrvEtVlm);
}

bool TServiceAnnulationCoursDirect::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceAnnulationCoursDirect, IServiceAnnulationCoursDirect>(this, AIID, AObj) ||
         TServiceAccesCoursDirect::ChercherInterface(AIID, AObj);
}

TXiAnnulationCours& TServiceAnnulationCoursDirect::Xi() const { return *BaseTrv().XiAnnulationCours(); }

void TServiceAnnulationCoursDirect::Creer(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                                          uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation,
                                          uint32_t& ANumeroCree) {
  if (!XiCours().ArticleExiste(ANumeroCours))
    throw EReferenceInvalide(XiCours().ClassType(), ANumeroCours, cPassageEnArgument);
  if (AGenreCauseAnnulation == cacAbsence) {
    TXiAbsenceRessource& absences = *BaseTrv().XiAbsenceRessource();
    if (!absences.ArticleExiste(ANumeroCauseAnnulation))
      throw EReferenceInvalide(absences.ClassType(), ANumeroCauseAnnulation, cPassageEnArgument);
  } else if (ANumeroCauseAnnulation != 0) {
    throw EArgumentInvalide(u"Création annulation cours avec cause invalide");
  }
  if (ADomaineAnnulation == DomaineVide) throw EArgumentInvalide(u"Création annulation cours domaine vide");
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeAnnulationCours& AAnnulation) {
    AAnnulation.NumeroCours = ANumeroCours;
    AAnnulation.GenreCauseAnnulation = AGenreCauseAnnulation;
    AAnnulation.NumeroCauseAnnulation = ANumeroCauseAnnulation;
    AAnnulation.DomaineAnnulation = ADomaineAnnulation;
  });
}

void TServiceAnnulationCoursDirect::ModifierDomaine(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineEnleve,
                                                    const TypeDomaine& ADomaineAjoute) {
  TXiAnnulationCours& table = Xi();
  table.VerifierArticleExiste(ANumeroAnnulationCours, false);
  TypeAnnulationCours annulation;
  table.LireArticle(ANumeroAnnulationCours, annulation);
  const TypeDomaine ancien = annulation.DomaineAnnulation;
  // The set operators keep the school weeks only.
  const TypeDomaine nouveau = (ancien - ADomaineEnleve) + ADomaineAjoute;
  const bool supprimee = nouveau == DomaineVide;
  DansTransaction([&] {
    if (supprimee || ADomaineEnleve != DomaineVide) {
      // A cancellation that goes takes all its requests: one of a week
      // outside the school year lies in no week set, and would keep the
      // row from going.
      TXiInfosDemandeRemplacement& infos = *BaseTrv().XiInfosDemandeRemplacement();
      TCardinalDynArray demandes;
      if (supprimee)
        infos.NumerosInfosDAnnulation(ANumeroAnnulationCours, demandes);
      else
        infos.NumerosInfosDAnnulationDansDomaine(ANumeroAnnulationCours, ADomaineEnleve, demandes);
      Service<IServiceInfosDemandeRemplacement>()->SupprimerTableau(demandes, OOT_ContinuerSiErreur);
    }
    const IPtr<IServiceRelationCoursEtiquette> etiquettes = Service<IServiceRelationCoursEtiquette>();
    if (supprimee) {
      if (!table.Supprimer(ANumeroAnnulationCours)) LeverResultatArticleParDefaut(&table);
    } else {
      etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(annulation.NumeroCours, ancien, nouveau);
      annulation.DomaineAnnulation = nouveau;
      Ecriture(table, ANumeroAnnulationCours, annulation);
    }
    etiquettes->SupprimerSiCoursNonAnnule(annulation.NumeroCours, ADomaineEnleve.FSemaines);
  });
}

IPtr<IResultat> TServiceAnnulationCoursDirect::ModifierDomaineTableau(TOpenArray<uint32_t> ATableauAnnulations,
                                                                      const TypeDomaine& ADomaineEnleve,
                                                                      const TypeDomaine& ADomaineAjoute,
                                                                      TypeOptionOperationTableau AOption) {
  IPtr<IResultat> resultat;
  DansTransaction([&] {
    resultat = OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauAnnulations, AOption,
                                [&](uint32_t ANumero) { ModifierDomaine(ANumero, ADomaineEnleve, ADomaineAjoute); });
  });
  return resultat;
}

void TServiceAnnulationCoursDirect::Supprimer(uint32_t ANumeroAnnulationCours) {
  TXiAnnulationCours& table = Xi();
  table.VerifierArticleExiste(ANumeroAnnulationCours, false);
  TypeAnnulationCours annulation;
  table.LireArticle(ANumeroAnnulationCours, annulation);
  DansTransaction([&] {
    TCardinalDynArray demandes;
    BaseTrv().XiInfosDemandeRemplacement()->NumerosInfosDAnnulation(ANumeroAnnulationCours, demandes);
    Service<IServiceInfosDemandeRemplacement>()->SupprimerTableau(demandes, OOT_ContinuerSiErreur);
    if (!table.Supprimer(ANumeroAnnulationCours)) LeverResultatArticleParDefaut(&table);
    Service<IServiceRelationCoursEtiquette>()->SupprimerSiCoursNonAnnule(annulation.NumeroCours,
                                                                         annulation.DomaineAnnulation.FSemaines);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct_Operations.inc"
