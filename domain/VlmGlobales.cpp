#include "domain/VlmGlobales.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/VlmColon.h"
#include "domain/VlmEleve.h"
#include "domain/VlmOutilsBase.h"
#include "foundation/BaseCourante.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"

namespace {

// The default displayed week of base 0: the grid week of today within the
// school year, or, after the year, the days before the last day of the last
// week.
void SemaineAfficheeParDefaut(TypeDatesSemaine& ADates) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiDeNumero(0);
  if (base == nullptr || base->ParametresAnnee() == nullptr || base->ParametresGrille() == nullptr) return;
  const TParametresAnnee& annee = *base->ParametresAnnee();
  const TDateTime aujourdhui = Date();
  const TDateTime dernierJour = annee.GetDerniereDateGrille();
  if (aujourdhui > dernierJour) {
    ADates.Debut = dernierJour - 7;
  } else {
    ADates.Debut = base->ParametresGrille()->PremierJourDeSemaine(aujourdhui);
    if (ADates.Debut < annee.GetPremiereDate()) ADates.Debut = annee.GetPremiereDate();
  }
  ADates.Fin = ADates.Debut + 6;
  if (ADates.Fin > dernierJour) ADates.Fin = dernierJour;
}

}  // namespace

namespace VlmGlobales {

TypeEtatVlm& Etat() {
  static TypeEtatVlm etat;
  return etat;
}

TypeProfesseurCourantVlm& ProfesseurCourant() {
  thread_local constinit TypeProfesseurCourantVlm professeur;
  return professeur;
}

void SurInitialisationBase(int32_t ANumeroBase) {
  InitialiserSemaineDeBase(ANumeroBase);
  ControlerSemaineAffichee(ANumeroBase);
  InitialiserSemaineCourante(ANumeroBase);
  if (VlmEleve::SemaineCouranteAMettreAJour(ANumeroBase)) VlmOutilsBase::MettreAJourDomaineSemaineCourante();
}

void SurInitialisationBaseXi(TBaseXiTrv* ABase) {
  if (ABase != nullptr) SurInitialisationBase(ABase->NumeroBase());
}

void InitialiserSemaineDeBase(int32_t ANumeroBase) {
  VlmOutilsBase::DomaineSemaineCourante(ANumeroBase, Etat().GDomaineSemaineDeBase);
}

void ControlerSemaineAffichee(int32_t ANumeroBase) {
  if (ANumeroBase != 0) return;
  TypeDatesSemaine& affichee = Etat().GDatesSemaineAffichee;
  TBaseXiTrv* courante = BaseXiVlm::BaseXiCourante();
  if (courante != nullptr && courante->ParametresAnnee() != nullptr &&
      courante->ParametresAnnee()->EstDansAnneeScolaire(affichee.Debut) &&
      courante->ParametresAnnee()->EstDansAnneeScolaire(affichee.Fin))
    return;
  SemaineAfficheeParDefaut(affichee);
}

void InitialiserSemaineCourante(int32_t ANumeroBase) {
  TypeEtatVlm& etat = Etat();
  TypeDomaine domaine;
  VlmOutilsBase::DomaineSemaineCourante(ANumeroBase, domaine);
  VlmOutilsBase::DatesDuDomaine(ANumeroBase, domaine, etat.GDatesSemaineCourante.Debut, etat.GDatesSemaineCourante.Fin);
  etat.GDatesSemaineCouranteInitiale = etat.GDatesSemaineCourante;
  ActualiserSemaineReference(ANumeroBase);
}

void ActualiserSemaineReference(int32_t ANumeroBase) {
  TypeEtatVlm& etat = Etat();
  const TypeDomaine ancienne = etat.GDomaineSemaineReference;
  VlmOutilsBase::DomaineSemaineCourante(ANumeroBase, etat.GDomaineSemaineReference);
  // Equality looks at weeks 1 to 52 only.
  if (!(ancienne == etat.GDomaineSemaineReference))
    VlmOutilsBase::DatesDuDomaine(ANumeroBase, etat.GDomaineSemaineReference, etat.GDatesSemaineReference.Debut,
                                  etat.GDatesSemaineReference.Fin);
}

void ReinitialiserOptionsAffichage() {
  TypeEtatVlm& etat = Etat();
  etat.GCouleurFond = 0xECECEC;
  etat.GOptionsAffichage.fill(true);
  etat.GParametreEnvoiBaseProf = TypeParametreEnvoiBaseProf{true, Chaine(), Chaine()};
  etat.GFiltresGenres.fill(true);
  etat.GOptionsAffichageSuite = {false, true, false};
  InitialiserSemaineCourante(Stockage::BaseCourante);
  VlmColon::AffecterLibelles();
  VlmColon::AppliquerAutorisations();
  VlmColon::ReinitialiserListesAffichage();
  VlmColon::ReinitialiserListesImpression();
}

}  // namespace VlmGlobales
