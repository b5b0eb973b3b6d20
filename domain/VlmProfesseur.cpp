#include "domain/VlmProfesseur.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmClasse.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmOutilsBase.h"
#include "queries/Requetes_Eleve.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_Professeur.h"

using OutilsCurseur::NumeroCourant;

void TProfesseur::DefinirProfesseurCourant(uint32_t ANumeroProfesseur) {
  TypeEtatVlm& etat = VlmGlobales::Etat();
  etat.NumeroProfesseurCourant = ANumeroProfesseur;
  etat.ProfesseurCourantEstProfPrincipal = false;
  etat.ProfesseurCourantEstProfPrincipalEnTroisieme = false;
}

bool TProfesseur::EstProfesseurPrincipal(uint32_t ANumeroProfesseur) {
  if (ANumeroProfesseur == 0) return false;
  return VlmOutilsBase::ParcourirClassesDuProfesseurPrincipal(ANumeroProfesseur, [] { return true; });
}

bool TProfesseur::EstProfesseurPrincipalEnTroisieme(uint32_t ANumeroProfesseur) {
  if (ANumeroProfesseur == 0) return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiProfesseur() == nullptr) return false;
  TGardeCurseur garde(base->XiProfesseur());
  if (!base->XiProfesseur()->GestionCourant()->Acceder(ANumeroProfesseur)) return false;
  return TClasse::ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant([] { return true; });
}

bool TProfesseur::EstProfesseurPrincipalDeLEleveCourant(uint32_t ANumeroProfesseur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (ANumeroProfesseur == 0 || base == nullptr || base->RequetesEleve() == nullptr) return false;
  const TParametresAnnee& annee = *base->ParametresAnnee();
  const uint32_t classe = base->RequetesEleve()->DerniereClasseDEleve(NumeroCourant(base->XiEleve()),
                                                                      annee.GetPremiereDate(), annee.GetDerniereDate());
  return classe != 0 && base->XiClasse()->EstProfesseurPrincipal(classe, ANumeroProfesseur, 0);
}
