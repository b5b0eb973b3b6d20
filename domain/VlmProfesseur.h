#pragma once
// Class-level operations over the teachers of the current base: the current
// teacher and the principal-teacher tests, lookups by name, ident and
// NUMEN, the teachers' display names and lists, the classes a teacher
// teaches, and the owner of a teacher's grade-book base. Never
// instantiated; main thread only. Credentials stay scrambled here except in
// StrMotDePasseInternetAffiche.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/I_Resultat.h"
#include "foundation/TypeListe.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TNetBase;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

class TProfesseur {
 public:
  TProfesseur() = delete;

  // Makes the teacher the program-wide current teacher (0: none) and clears
  // both principal-teacher flags, which VlmEleve recomputes on demand.
  static void DefinirProfesseurCourant(uint32_t ANumeroProfesseur);
  // First or second principal teacher of at least one class; False for 0.
  static bool EstProfesseurPrincipal(uint32_t ANumeroProfesseur);
  // The same among the third-year classes.
  static bool EstProfesseurPrincipalEnTroisieme(uint32_t ANumeroProfesseur);
  // Either principal teacher of the class of the current pupil whose
  // membership ends last within the school year.
  static bool EstProfesseurPrincipalDeLEleveCourant(uint32_t ANumeroProfesseur);
  // The same for pupil ANumeroEleve, made current for the test (the pupils'
  // cursor is put back).
  static bool EstProfesseurPrincipalDeLEleve(uint32_t ANumeroProfesseur, uint32_t ANumeroEleve);

  // ---- Lookups
  // The first teacher of the name index at or after the trimmed names, when
  // its names equal them trimmed, ignoring case and accents; 0 otherwise.
  static uint32_t GetNumero(uint32_t A_IBase, const Chaine& ANom, const Chaine& APrenom);
  static uint32_t GetNumero(const Chaine& ANom, const Chaine& APrenom);
  static uint32_t GetNumeroParIdent(uint32_t AIdent);
  static uint32_t GetNumeroParNUMEN(const Chaine& ANUMEN);
  // The owner of the grade-book base, by the ident its property parameters
  // hold: ANumeroProfesseurTessarin in that base, ANumeroProfesseurViramel in
  // the current one (by names, else by ident; 0 when not found). An owner
  // missing from the grade-book base raises EResultat carrying the error
  // "Professeur propriétaire non trouvé dans la base Tessarin".
  static IPtr<IResultat> GetNumeroProfesseurProprietaire(TNetBase* ANetBaseTessarin,
                                                         uint32_t& ANumeroProfesseurTessarin,
                                                         uint32_t& ANumeroProfesseurViramel);
  static IPtr<IResultat> GetNumeroProfesseurProprietaire(TNetBase* ANetBaseTessarin, uint32_t& ANumeroProfesseur);

  // ---- Credentials (scrambled, except StrMotDePasseInternetAffiche)
  // The teacher of the internet login, 0 when none.
  static uint32_t GetArticleNumeroParLogin(const TypeLoginCrypte& ALogin);
  // The teacher of the ENT login (trimmed, upper-cased, scrambled first).
  static uint32_t GetNumeroParLoginENT(const Chaine& ALogin);
  static bool AccederProfesseurParLogin(const TypeLoginCrypte& ALogin);
  // The teacher's own password, scrambled.
  static TypeMotDePasseCrypte GetMotDePasse(uint32_t ANumero);
  static bool MasquerMotDePasseInternet(uint32_t ANumeroProfesseur);
  // The scrambled password of the grade books' placeholder teacher (empty
  // when the table has none).
  static TypeMotDePasseCrypte GetMotDePasseTessarinProfesseurBidon();
  // The teacher's internet password IN CLEAR. Only for a page shown to a user
  // allowed to read it (the teacher himself, or a staff member holding the
  // right to manage teachers' passwords), and only when the password is not
  // masked: the caller checks both. It must never be written to a trace, a
  // journal, an exception message or a file; this unit neither traces nor
  // keeps it.
  static Chaine StrMotDePasseInternetAffiche(uint32_t ANumeroProfesseur);

  // ---- Display
  // The display name: civility and first name as the flags ask; empty for
  // an absent teacher.
  static Chaine StrProfesseur(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom);
  static Chaine StrCiviliteProfesseurCourant();
  static Chaine StrNomProfesseurCourant(bool AAvecCivilite, bool AAvecPrenom);
  static Chaine StrNomProfesseur(uint32_t ANumeroProfesseur, bool AAvecCivilite, bool AAvecPrenom);
  static Chaine StrEmail(uint32_t ANumeroProfesseur);
  static Chaine StrParametresInternet(uint32_t ANumeroProfesseur);

  // ---- Lists
  // The teachers with a name, in name order.
  static TDynArray<uint32_t> GetTableauProfesseursNonHistoriques();
  // The teachers with a name, in creation order; their count.
  static TypeListeCardinal GetListeProfesseurs();
  static uint32_t GetNbrProfesseurs();
  static TypeListeCardinal GetListeProfesseurDeDiscipline(uint32_t ANumeroDiscipline);
  // The teachers in name order, each made current, the first of the order
  // (the grade books' placeholder teacher, whose name is empty) left out.
  static bool ParcourirProfesseurs(const TypeFonctionParcours& AVisiteur);
  // The teachers of the class's services and courses, ascending, once each.
  static void GetProfesseursDeLaClasse(TDynArray<uint32_t>& AResultat, uint32_t ANumeroClasse);
  // Member of the teaching team of the group (its services and courses);
  // False when either number is 0.
  static bool LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(uint32_t ANumeroProfesseur, uint32_t ANumeroGroupe);
  static bool LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                                                 bool AAvecServicesParties);
};

class TListeProfesseur : public TProfesseur {
 public:
  // The classes of the teacher's services, in their order, then (with
  // AAvecClasseDeCours) the first class of each of his courses; once each.
  static TDynArray<uint32_t> GetTableauClassesDeProfesseur(uint32_t ANumero, bool AAvecClasseDeCours);
  // The classes of his whole-class services.
  static TDynArray<uint32_t> GetTableauClassesEntieresDeProfesseur(uint32_t ANumero);
  // The teachers of the class (ascending) having in it a subject service of
  // one of the meta-subjects; once each, empty for class 0 or no
  // meta-subject.
  static TDynArray<uint32_t> GetTableauProfesseursEnseignantLesMetaMatieresPourLaClasseNumero(
      uint32_t ANumeroClasse, const TypeListeCardinal& AListeMetaMatieres);
};

namespace VlmProfesseur {
// A walk's callback that adds the current teacher to the set.
TypeFonctionParcours AjouterProfesseurCourant(TypeEnsembleCardinal& AEnsemble);
}  // namespace VlmProfesseur
