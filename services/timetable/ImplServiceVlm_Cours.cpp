#include "services/timetable/ImplServiceVlm_Cours.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace {

// The highest week a set holds; a larger number is never a member.
constexpr uint32_t cSemaineMaxEnsemble = 55;

void Enlever(TypeDomaine& ADomaine, uint32_t ASemaine) {
  if (ASemaine > cSemaineMaxEnsemble) return;
  ADomaine.FSemaines.Octets[ASemaine / 8] &= uint8_t(~(1u << (ASemaine % 8)));
}

// Week w of 1 to 52 becomes w + ADecalage when that lies within 1 to 51;
// the others are dropped (week 52 therefore never survives a shift).
TypeDomaine Decaler(const TypeDomaine& ADomaine, int32_t ADecalage) {
  if (ADecalage == 0) return ADomaine;
  TypeDomaine decale;
  for (int64_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(uint32_t(semaine))) continue;
    const int64_t nouvelle = semaine + ADecalage;
    if (nouvelle >= 1 && nouvelle <= 51) decale.Inclure(uint8_t(nouvelle));
  }
  return decale;
}

}  // namespace

MK_DEFINIR_CLASSE(TServiceCoursVlm, TServiceVlm, nullptr)

TServiceCoursVlm::TServiceCoursVlm(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceVlm(AListe, ABase, ANetBase) {}

void TServiceCoursVlm::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceCoursVlm, cMasqueClientsVlm); }

bool TServiceCoursVlm::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceCoursVlm, IServiceCoursVlm>(this, AIID, AObj) ||
         TServiceVlm::ChercherInterface(AIID, AObj);
}

TXiCours& TServiceCoursVlm::Xi() const { return *BaseTrv().XiCours(); }

void TServiceCoursVlm::ModifierPlaceEtDuree(uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree) {
  ModificationSansControle(Xi(), ANumeroCours, [&](TypeCours& ACours) {
    ACours.Place = APlace;
    ACours.Duree = ADuree;
  });
}

void TServiceCoursVlm::ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, uint32_t ASemaine,
                                                       bool ASaisieProfesseur) {
  ModificationSansControle(Xi(), ANumeroCours, [&](TypeCours& ACours) {
    if (ACours.DomaineAppel.Contient(ASemaine)) {
      Enlever(ACours.DomaineAppel, ASemaine);
      Enlever(ACours.DomaineAppelSaisieProf, ASemaine);
    } else if (ASemaine <= cSemaineMaxEnsemble) {
      ACours.DomaineAppel.Inclure(uint8_t(ASemaine));
      if (ASaisieProfesseur) ACours.DomaineAppelSaisieProf.Inclure(uint8_t(ASemaine));
    }
  });
}

void TServiceCoursVlm::DecalerTousCoursPourAnneeScolaire(int32_t ADecalage,
                                                         const TypeDomaine& ADomaineAnneeScolaire) {
  const TypeOptionsSuppressionCours suppression{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture};
  for (const uint32_t numero : NumerosArticles(Xi())) {
    // Deleting a father deletes its children, which come later in the walk.
    TypeCours cours;
    if (!Xi().TryLireArticle(numero, cours)) continue;
    cours.DomaineCours = Decaler(cours.DomaineCours, ADecalage) * ADomaineAnneeScolaire;
    cours.DomaineAppel = Decaler(cours.DomaineAppel, ADecalage) * ADomaineAnneeScolaire;
    cours.DomaineAppelSaisieProf = Decaler(cours.DomaineAppelSaisieProf, ADecalage) * ADomaineAnneeScolaire;
    if (cours.DomaineCours == DomaineVide)
      Service<IServiceCours>()->Supprimer(numero, suppression);
    else
      Service<IServiceCours_DirectBasNiveau>()->DoModifierCours(numero, cours);
  }
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceVlm_Cours_Operations.inc"
