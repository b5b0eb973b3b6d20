#include "tables/meetings/TableTrv_Rencontre.h"

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_DEFINIR_CLASSE(TXiRencontre_Base, TXiClientServeur<TypeRencontre>, nullptr)
MK_DEFINIR_CLASSE(TXiRencontre, TXiRencontre_Base, nullptr)

TXiRencontre_Base::TXiRencontre_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiProfesseur* AProfesseurs,
                                     TXiSessionRencontre* ASessions)
    : FClasses(AClasses), FEleves(AEleves), FProfesseurs(AProfesseurs), FSessions(ASessions) {
  FIndexSessionEleveProfesseur =
      DeclarerIndex(false, {u"NumeroSessionRencontre", u"NumeroEleve", u"NumeroProfesseur"});
  FIndexEleveSessionProfesseur =
      DeclarerIndex(false, {u"NumeroEleve", u"NumeroSessionRencontre", u"NumeroProfesseur"});
  FIndexProfesseurSessionEleve =
      DeclarerIndex(false, {u"NumeroProfesseur", u"NumeroSessionRencontre", u"NumeroEleve"});
  FIndexClasseSession = DeclarerIndex(false, {u"NumeroClasse", u"NumeroSessionRencontre"});
  FIndexSessionPlacement =
      DeclarerIndex(false, {u"NumeroSessionRencontre", u"!EstExtraite", u"Etat", u"NonUrgence"});
}

void TXiRencontre_Base::DeclarerReferences() {
  TXiClientServeur<TypeRencontre>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroSessionRencontre", FSessions, false);
}

void TXiRencontre_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRencontre>::DeclarerValeursInterdites();
  // The empty teacher exists once the base is read; 0 is refused anyway.
  if (FProfesseurs != nullptr && FProfesseurs->GetNumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProfesseur", FProfesseurs->GetNumeroProfesseurVide());
}

TypeListeCardinal TXiRencontre_Base::NumerosRencontresDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveSessionProfesseur, {ANumeroEleve});
}

TypeListeCardinal TXiRencontre_Base::NumerosRencontresDeClasse(uint32_t ANumeroClasse) {
  return ListeNumerosDeCle(FIndexClasseSession, {ANumeroClasse});
}

TypeListeCardinal TXiRencontre_Base::NumerosRencontresDeProfesseur(uint32_t ANumeroProfesseur) {
  return ListeNumerosDeCle(FIndexProfesseurSessionEleve, {ANumeroProfesseur});
}

TypeListeCardinal TXiRencontre_Base::NumerosRencontresDeSession(uint32_t ANumeroSession) {
  return ListeNumerosDeCle(FIndexSessionPlacement, {ANumeroSession});
}

TypeListeCardinal TXiRencontre_Base::NumerosRencontresDeSessionEtEleve(uint32_t ANumeroSession, uint32_t ANumeroEleve,
                                                                       uint32_t ANumeroProfesseur) {
  if (ANumeroProfesseur == 0) return ListeNumerosDeCle(FIndexSessionEleveProfesseur, {ANumeroSession, ANumeroEleve});
  return ListeNumerosDeCle(FIndexSessionEleveProfesseur, {ANumeroSession, ANumeroEleve, ANumeroProfesseur});
}

TypeListeCardinal TXiRencontre_Base::NumerosRencontresDEleveDansSession(uint32_t ANumeroEleve,
                                                                        uint32_t ANumeroSession) {
  return NumerosRencontresDeSessionEtEleve(ANumeroSession, ANumeroEleve, 0);
}

TXiRencontre::TXiRencontre(TXiClasse* AClasses, TXiEleve* AEleves, TXiProfesseur* AProfesseurs,
                           TXiSessionRencontre* ASessions)
    : TXiRencontre_Base(AClasses, AEleves, AProfesseurs, ASessions) {}

void TXiRencontre::InitialiserArticle(TypeRencontre& AArticle) {
  TXiRencontre_Base::InitialiserArticle(AArticle);
  AArticle.Place = cPlaceAucune;
  AArticle.MeilleurePlace = cPlaceAucune;
  AArticle.Duree = TXiSessionRencontre::cDureeRencontreParDefaut;
  AArticle.Etat = TypeEtatCours::APoser;
  if (FClasses != nullptr) AArticle.NumeroClasse = FClasses->GetNumeroClasseVide();
  // The value the reference refuses once a base is read: the creator must
  // name a real teacher.
  if (FProfesseurs != nullptr) AArticle.NumeroProfesseur = FProfesseurs->GetNumeroProfesseurVide();
  AArticle.VoeuEleve = TypeVoeuRencontre::Souhaite;
  AArticle.VoeuProfesseur = TypeVoeuRencontre::Souhaite;
  AArticle.EstExtraite = true;
  AArticle.EstIndispensable = true;
  AArticle.CreationManuelle = false;
}

bool TXiRencontre::EstAChevalSurDeuxHeures(uint32_t ANumero) {
  const TypeRencontre* rencontre = RecordSiExiste(*this, ANumero);
  if (rencontre == nullptr || FSessions == nullptr || !FSessions->ArticleExiste(rencontre->NumeroSessionRencontre))
    return false;
  // In 64 bits: a place and a length near the top of the range must not wrap.
  const uint64_t finHeure = (static_cast<uint64_t>(rencontre->Place) / 60 + 1) * 60;
  return finHeure < static_cast<uint64_t>(rencontre->Place) + rencontre->Duree;
}

bool TXiRencontre::EstHorsPlage(uint32_t ANumero, uint32_t ADebut, uint32_t AFin) {
  const TypeRencontre* rencontre = RecordSiExiste(*this, ANumero);
  if (rencontre == nullptr) return false;
  if (rencontre->Etat != TypeEtatCours::Impose && rencontre->Etat != TypeEtatCours::Pose) return false;
  return rencontre->Place < ADebut || static_cast<uint64_t>(rencontre->Place) + rencontre->Duree > AFin;
}

int32_t TXiRencontre::NombreRencontresIndispensables() {
  int32_t nombre = 0;
  TParcoursIndex parcours;
  InitParcours(parcours);
  TypeRencontre rencontre;
  while (ParcoursSuivantEtLire(parcours, rencontre))
    if (rencontre.EstIndispensable) ++nombre;
  return nombre;
}

TDateTime TXiRencontre::JourDeRencontre(uint32_t ANumero) {
  VerifierArticleExiste(ANumero, false);
  const uint32_t session = static_cast<const TypeRencontre*>(RecordDeNumero(ANumero))->NumeroSessionRencontre;
  if (FSessions == nullptr) throw EExceptionArticleInexistant(this, ANumero);
  return FSessions->JourDeSession(session);
}
