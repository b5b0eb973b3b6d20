#pragma once
// The product layer's program-wide state, one copy for the whole program:
// the week state (the current week of the current base and of the last base
// initialised, the displayed and the reference weeks with their dates), the
// display settings of the screens, the idents of the connected teacher and
// staff member, and each thread's current teacher (read and written through
// VlmEleve). It is created zeroed at start, with the
// background colour $808080, and changes only through the operations below,
// VlmEleve and VlmOutilsBase.
//
// The hook of base initialisation runs when a base is prepared in memory:
// its week steps for every base, and for the published base (number 0) the
// reset of the display settings, which also rebuilds the list-column
// catalogue's labels, authorisations and defaults.
//
// The program's state is written on the main thread only (base
// initialisation under the bases' exclusive side, the screens, the login):
// nothing here takes a lock.
#include <array>
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TBaseXiTrv;

// The first and last day of a week.
struct TypeDatesSemaine {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};

// How a teacher's grade book is sent to him.
struct TypeParametreEnvoiBaseProf {
  Boolean ParamEnvoyerBaseParEmail;
  Chaine MessageMail1;
  Chaine MessageMail2;
};

struct TypeEtatVlm {
  // ---- Week state
  // The current week of the current base, as it was when a base was last
  // initialised (not the present day's).
  TypeDomaine GDomaineSemaineCourante;
  // The current week of the last base initialised.
  TypeDomaine GDomaineSemaineDeBase;
  TypeDatesSemaine GDatesSemaineAffichee;
  TypeDomaine GDomaineSemaineReference;
  TypeDatesSemaine GDatesSemaineReference;
  TypeDatesSemaine GDatesSemaineCourante;
  // GDatesSemaineCourante as it was at the last initialisation.
  TypeDatesSemaine GDatesSemaineCouranteInitiale;

  // ---- Display settings (the screens of the suite's client read them)
  int32_t GCouleurFond = 0x808080;
  std::array<Boolean, 4> GOptionsAffichage{};
  std::array<Boolean, 14> GFiltresGenres{};
  TypeParametreEnvoiBaseProf GParametreEnvoiBaseProf;
  std::array<Boolean, 3> GOptionsAffichageSuite{};

  // ---- Idents of the connected teacher and staff member
  // Stored by the password screen and the login answer.
  uint32_t IdentProfesseurCourant = 0;
  // 0: none.
  uint32_t IdentPersonnelCourant = 0;
};

// The teacher a computation runs as, each thread's own: pages built side by
// side on request threads each make their user current for their scope, and
// never see another's. A thread starts without one.
struct TypeProfesseurCourantVlm {
  // 0: none; the built-in unnamed teacher counts as none.
  uint32_t NumeroProfesseurCourant = 0;
  Boolean ProfesseurCourantEstProfPrincipal;
  Boolean ProfesseurCourantEstProfPrincipalEnTroisieme;
};

namespace VlmGlobales {

// The one state of the program.
TypeEtatVlm& Etat();
// The calling thread's current teacher.
TypeProfesseurCourantVlm& ProfesseurCourant();

// The base-initialisation hook for base ANumeroBase, in this order:
// InitialiserSemaineDeBase, ControlerSemaineAffichee, InitialiserSemaineCourante,
// then, when VlmEleve::SemaineCouranteAMettreAJour holds for the base, the
// update of GDomaineSemaineCourante (from the current base).
void SurInitialisationBase(int32_t ANumeroBase);
// The same for the base object's own number; nothing for nil.
void SurInitialisationBaseXi(TBaseXiTrv* ABase);

// GDomaineSemaineDeBase: the current week of the base.
void InitialiserSemaineDeBase(int32_t ANumeroBase);
// Base 0 only: a displayed week whose dates are not both in the current
// base's school year becomes the default displayed week of base 0.
void ControlerSemaineAffichee(int32_t ANumeroBase);
// The dates of the base's current week into GDatesSemaineCourante and its
// initial copy, then ActualiserSemaineReference.
void InitialiserSemaineCourante(int32_t ANumeroBase);
// The base's current week becomes the reference week; its dates are
// recomputed only when it differs from the previous one on weeks 1 to 52.
void ActualiserSemaineReference(int32_t ANumeroBase);

// The display settings to their defaults, the current week of the current
// base, then the four rebuilding steps of the list-column catalogue.
void ReinitialiserOptionsAffichage();

}  // namespace VlmGlobales
