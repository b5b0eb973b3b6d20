#include "tables/reference/tests/ResponsablesEssai.h"

#include <string>

#include "platform/DateHeure.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/reference/tests/LignesEssai.h"

namespace {

template <class TTable, class TRecord>
uint32_t CreerLibelle(TTable& ATable, const char16_t* ALibelleLong, const char16_t* ACodeSconet) {
  TRecord ligne;
  ATable.InitialiserArticle(ligne);
  ligne.LibelleLong = ALibelleLong;
  ligne.CodeSconet = ACodeSconet;
  return ATable.Creer(ligne);
}

}  // namespace

TResponsablesEssai::TResponsablesEssai()
    : Professions(new TXiProfession()),
      Situations(new TXiSituation()),
      LiensParente(new TXiLienParente()),
      Responsables(new TXiResponsable(Eleves.X->Authentifiants, Eleves.X->Civilites, Eleves.X->Coordonnees,
                                      Eleves.X->LiveEdu, Professions.get(), Situations.get())),
      Relations(new TXiRelationEleveResponsable(Eleves.X->Eleves, LiensParente.get(), Responsables.get())),
      RelationsProfessionSituation(new TXiRelationProfessionSituation(Professions.get(), Situations.get())) {
  TXiClientServeur_* const tables[] = {Responsables.get(), Relations.get(), RelationsProfessionSituation.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
  Eleves.CreerArticlesReserves();
}

TResponsablesEssai::~TResponsablesEssai() {
  // Referring tables go first.
  RelationsProfessionSituation.reset();
  Relations.reset();
  Responsables.reset();
}

uint32_t TResponsablesEssai::CreerProfession(const char16_t* ALibelleLong, const char16_t* ACodeSconet) {
  return CreerLibelle<TXiProfession, TypeProfession>(*Professions, ALibelleLong, ACodeSconet);
}

uint32_t TResponsablesEssai::CreerSituation(const char16_t* ALibelleLong, const char16_t* ACodeSconet) {
  return CreerLibelle<TXiSituation, TypeSituation>(*Situations, ALibelleLong, ACodeSconet);
}

uint32_t TResponsablesEssai::CreerLienParente(const char16_t* ALibelleLong, const char16_t* ACodeSconet) {
  return CreerLibelle<TXiLienParente, TypeLienParente>(*LiensParente, ALibelleLong, ACodeSconet);
}

uint32_t TResponsablesEssai::CreerCivilite(const char16_t* ANom) {
  return CreerArticleAvec(*Eleves.X->Civilites, &TypeCivilite::Nom, ANom);
}

uint32_t TResponsablesEssai::CreerCoordonnees(const char16_t* AAdresse1, const char16_t* ACodePostal,
                                              uint32_t ANumeroVille, const char16_t* AEmail) {
  TypeCoordonnees coordonnees;
  Eleves.X->Coordonnees->InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = AAdresse1;
  coordonnees.CodePostal = ACodePostal;
  coordonnees.NumeroVille = ANumeroVille;
  coordonnees.Email = AEmail;
  return Eleves.X->Coordonnees->Creer(coordonnees);
}

TypeResponsable TResponsablesEssai::NouveauResponsable(const char16_t* ANom, const char16_t* APrenoms) {
  TypeResponsable responsable;
  Responsables->InitialiserArticle(responsable);
  responsable.Nom = ANom;
  responsable.Prenoms = APrenoms;
  const Chaine login = u"parent" + DepuisUtf8(std::to_string(++FNbLogins));
  responsable.NumeroAuthentifiant = Eleves.CreerAuthentifiant(login.c_str(), GAut_Tarvik);
  responsable.NumeroAuthentifiantENT = Eleves.CreerAuthentifiant(login.c_str(), GAut_ENT);
  return responsable;
}

uint32_t TResponsablesEssai::CreerResponsable(const char16_t* ANom, const char16_t* APrenoms,
                                              uint32_t ANumeroCoordonnees, uint32_t ANumeroCivilite) {
  TypeResponsable responsable = NouveauResponsable(ANom, APrenoms);
  responsable.NumeroCoordonnees = ANumeroCoordonnees;
  responsable.NumeroCivilite = ANumeroCivilite;
  return Responsables->Creer(responsable);
}

uint32_t TResponsablesEssai::CreerEleve(const char16_t* ANom) {
  return Eleves.CreerEleve(ANom, u"", EncodeDate(2011, 3, 14));
}

uint32_t TResponsablesEssai::CreerRelation(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ARang,
                                           bool ADestinataireInfosEleve) {
  TypeRelationEleveResponsable relation;
  Relations->InitialiserArticle(relation);
  relation.NumeroEleve = ANumeroEleve;
  relation.NumeroResponsable = ANumeroResponsable;
  relation.ResponsableLegal = ARang;
  relation.DestinataireInfosEleve = ADestinataireInfosEleve;
  return Relations->Creer(relation);
}
