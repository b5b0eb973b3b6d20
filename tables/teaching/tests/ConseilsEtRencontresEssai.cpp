#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

#include <gtest/gtest.h>

#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/reference/tests/TablesSeulesEssai.h"

namespace {

// A plain row that must be accepted: a refused one (a duplicate key) would
// make later checks meaningless.
template <class T>
uint32_t CreerLigneAcceptee(TXiClientServeur<T>& ATable, T& ARecord) {
  const uint32_t numero = CreerLigne(ATable, ARecord);
  EXPECT_NE(numero, 0u);
  return numero;
}

}  // namespace

TConseilsEtRencontresEssai::TConseilsEtRencontresEssai()
    : Periodes(Services.Periodes.get()),
      Classes(Services.Classes.get()),
      Professeurs(Services.Professeurs.get()),
      Eleves(Services.Eleves.get()),
      Matieres(Services.Matieres.get()),
      Personnels(NouvelleTablePersonnelsSeule()),
      Responsables(new TXiResponsable(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)),
      Salles(new TXiSalle(nullptr, Cours.Sites)),
      Sessions(new TXiSessionConseil(Services.Annee.get(), Services.Grille.get(), Periodes)),
      Conseils(new TXiConseilDeClasse(Cours.Cours, Sessions.get())),
      Convocations(new TXiConvocationConseil(Conseils.get(), Eleves, Personnels.get(), Responsables.get())),
      Horaires(new TXiHoraireSession(Sessions.get())),
      CoursGenants(new TXiCoursGenantSession(Cours.Cours, Sessions.get())),
      IndisponibilitesParticipants(new TXiIndisponibiliteParticipantConseil(Eleves, Personnels.get(), Professeurs,
                                                                            Responsables.get(), Sessions.get())),
      SessionsRencontre(new TXiSessionRencontre(Services.Annee.get(), Cours.PeriodesCalendrier)),
      Rencontres(new TXiRencontre(Classes, Eleves, Professeurs, SessionsRencontre.get())),
      RelationsResponsables(new TXiRelationRencontreResponsable(Rencontres.get(), Responsables.get())),
      Disponibilites(
          new TXiDisponibiliteRencontre(Professeurs, Rencontres.get(), Responsables.get(), SessionsRencontre.get())),
      RelationsClasses(new TXiRelationClasseSessionRencontre(Classes, SessionsRencontre.get())),
      RelationsProfSalle(new TXiRelationSessionRencontreProfSalle(Professeurs, Salles.get(), SessionsRencontre.get())),
      RelationsMatieres(new TXiRelationRencontreMatiere(Matieres, Rencontres.get())),
      IndisponibilitesConseils(new TXiIndisponibiliteConseil(Conseils.get())) {
  Cours.CreerLignesInitiales();
  Services.CreerPeriodesPredefinies();
  TAssocParGenreValeurEtTable& assoc = Services.Assoc;
  assoc.Declarer(&TypeInfo_TypeGenreConvocationConseil, GCC_President, Personnels.get());
  assoc.Declarer(&TypeInfo_TypeGenreConvocationConseil, GCC_Eleve, Eleves);
  assoc.Declarer(&TypeInfo_TypeGenreConvocationConseil, GCC_Responsable, Responsables.get());
  assoc.Declarer(&TypeInfo_TypeGenreConvocationConseil, GCC_AutrePersonnel, Personnels.get());
  assoc.Declarer(&TypeInfo_TypeParticipantConseil, PC_Professeur, Professeurs);
  assoc.Declarer(&TypeInfo_TypeParticipantConseil, PC_Eleve, Eleves);
  assoc.Declarer(&TypeInfo_TypeParticipantConseil, PC_Responsable, Responsables.get());
  assoc.Declarer(&TypeInfo_TypeParticipantConseil, PC_Personnel, Personnels.get());
  assoc.Declarer(&TypeInfo_TypeGenreRencontre, GR_Session, SessionsRencontre.get());
  assoc.Declarer(&TypeInfo_TypeGenreRencontre, GR_Professeur, Professeurs);
  assoc.Declarer(&TypeInfo_TypeGenreRencontre, GR_Responsable, Responsables.get());
  assoc.Declarer(&TypeInfo_TypeGenreRencontre, GR_Rencontre, Rencontres.get());
  BrancherTables(assoc, {Sessions.get(), Conseils.get(), Convocations.get(), Horaires.get(), CoursGenants.get(),
                         IndisponibilitesParticipants.get(), SessionsRencontre.get(), Rencontres.get(),
                         RelationsResponsables.get(), Disponibilites.get(), RelationsClasses.get(),
                         RelationsProfSalle.get(), RelationsMatieres.get(), IndisponibilitesConseils.get()});
}

TConseilsEtRencontresEssai::~TConseilsEtRencontresEssai() = default;

uint32_t TConseilsEtRencontresEssai::CreerPersonnel(const char16_t* ANom) {
  TypePersonnel personnel{};
  personnel.Nom = ANom;
  return CreerLigneAcceptee(*Personnels, personnel);
}

uint32_t TConseilsEtRencontresEssai::CreerResponsable(const char16_t* ANom) {
  TypeResponsable responsable{};
  responsable.Nom = ANom;
  responsable.IdPrv = cIdPrvResponsableAucun;
  return CreerLigneAcceptee(*Responsables, responsable);
}

uint32_t TConseilsEtRencontresEssai::CreerSalle(const char16_t* ANom) {
  TypeSalle salle{};
  salle.Nom = ANom;
  salle.NombreDOccurences = 1;
  return CreerLigneAcceptee(*Salles, salle);
}

void TConseilsEtRencontresEssai::CreerLignesVides() {
  Professeurs->SetNumeroProfesseurVide(Services.CreerProfesseur(u""));
  Classes->SetNumeroClasseVide(Services.CreerClasse(u""));
  Salles->SetNumeroSalleVide(CreerSalle(u""));
}

uint32_t TConseilsEtRencontresEssai::CreerCours(const std::function<void(TypeCours&)>& AModifier) {
  return Cours.CreerCours(AModifier);
}

uint32_t TConseilsEtRencontresEssai::CreerSession(const char16_t* ALibelle) {
  return CreerArticleAvec(*Sessions, &TypeSessionConseil::Libelle, ALibelle);
}

uint32_t TConseilsEtRencontresEssai::CreerConseil(uint32_t ASession, uint32_t ACours, bool AEstExtrait) {
  TypeConseilDeClasse conseil;
  Conseils->InitialiserArticle(conseil);
  conseil.NumeroSession = ASession;
  conseil.NumeroCours = ACours;
  conseil.EstExtrait = AEstExtrait;
  return Conseils->Creer(conseil);
}

uint32_t TConseilsEtRencontresEssai::CreerConvocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre,
                                                      uint32_t AConvoque) {
  TypeConvocationConseil convocation;
  Convocations->InitialiserArticle(convocation);
  convocation.NumeroConseil = AConseil;
  convocation.GenreConvoque = AGenre;
  convocation.NumeroConvoque = AConvoque;
  return Convocations->Creer(convocation);
}

uint32_t TConseilsEtRencontresEssai::CreerSessionRencontre(const char16_t* ALibelle) {
  return CreerArticleAvec(*SessionsRencontre, &TypeSessionRencontre::Libelle, ALibelle);
}

uint32_t TConseilsEtRencontresEssai::CreerRencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur,
                                                    const std::function<void(TypeRencontre&)>& AModifier) {
  TypeRencontre rencontre;
  Rencontres->InitialiserArticle(rencontre);
  rencontre.NumeroSessionRencontre = ASession;
  rencontre.NumeroEleve = AEleve;
  rencontre.NumeroProfesseur = AProfesseur;
  if (AModifier) AModifier(rencontre);
  return Rencontres->Creer(rencontre);
}

THorlogeConseilsEssai::THorlogeConseilsEssai(TDateTime AInstant) { FixerHorloge(AInstant); }

THorlogeConseilsEssai::~THorlogeConseilsEssai() { LibererHorloge(); }
