#pragma once
// The internship masters (tutors) of the companies, who sign in to the
// company space: names, civility, job title, contact details, logins and
// what they receive. A company never has two masters of the same names.
// A new master is in the extraction and receives report cards and letters.
// No built-in row, no restriction. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
class TXiEntreprise;
class TXiFonctionEntreprise;
struct TypeCoordonnees;
struct TypeLoginCrypte;

struct TypeMaitreDeStage {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenoms;
  Boolean DestinataireBulletin;
  Boolean DestinataireLettre;
  Boolean EstExtrait;
  uint32_t NumeroAuthentifiant;       // the master's own login, required
  uint32_t NumeroAuthentifiantENT;    // the digital-workspace login, required
  uint32_t NumeroAuthentifiantCAS;    // 0 for none
  uint32_t NumeroCivilite;            // 0 for none
  uint32_t NumeroCoordonnees;         // 0 for none
  uint32_t NumeroFonctionEntreprise;  // 0 for none
  uint32_t NumeroEntreprise;          // required
};
MK_TYPEINFO_RECORD(TypeMaitreDeStage, MK_CHAMP(TypeMaitreDeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMaitreDeStage, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeMaitreDeStage, Prenoms, &TypeInfo_String),
                   MK_CHAMP(TypeMaitreDeStage, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaitreDeStage, DestinataireLettre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaitreDeStage, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaitreDeStage, NumeroAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMaitreDeStage, NumeroAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMaitreDeStage, NumeroAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMaitreDeStage, NumeroCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMaitreDeStage, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMaitreDeStage, NumeroFonctionEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMaitreDeStage, NumeroEntreprise, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeMaitreDeStage);

class TXiMaitreDeStage_Base : public TXiClientServeur<TypeMaitreDeStage> {
  MK_CLASSE(TXiMaitreDeStage_Base);

 public:
  TXiMaitreDeStage_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                        TXiEntreprise* AEntreprises, TXiFonctionEntreprise* AFonctionsEntreprise);

  void DeclarerReferences() override;

  // The masters whose field holds the number, in index order.
  TCardinalDynArray NumerosMaitresDeStageDAuthentifiant(uint32_t ANumeroAuthentifiant);
  TCardinalDynArray NumerosMaitresDeStageDAuthentifiantCAS(uint32_t ANumeroAuthentifiant);
  TCardinalDynArray NumerosMaitresDeStageDAuthentifiantENT(uint32_t ANumeroAuthentifiant);
  TCardinalDynArray NumerosMaitresDeStageDeCivilite(uint32_t ANumeroCivilite);
  // The masters of a company, by name then first names.
  TCardinalDynArray NumerosMaitresDeStageDEntreprise(uint32_t ANumeroEntreprise);
  // The masters so named, as the (Nom, Prenoms) index compares.
  TCardinalDynArray NumerosMaitresDeStageDeNomEtPrenoms(const Chaine& ANom, const Chaine& APrenoms);
  // The masters (creation order) whose names, without blanks and hyphens,
  // equal the given ones ignoring case and diacritics.
  TCardinalDynArray NumerosMaitresDeStageDeNomEtPrenomsApproches(const Chaine& ANom, const Chaine& APrenoms);
  // The masters (creation order) whose CAS login of the masters' population
  // is ALogin; empty when no credential holds it.
  TCardinalDynArray NumerosMaitresDeStageDeLoginCAS(const TypeLoginCrypte& ALogin);
  // The first master (creation order) whose own login is ALogin, 0 when none.
  uint32_t NumeroMaitreDeStageDeLogin(const TypeLoginCrypte& ALogin);
  // The own logins of the masters whose e-mail is AEmail ignoring case,
  // ascending without repeats.
  TCardinalDynArray NumerosAuthentifiantsDEmail(const Chaine& AEmail);
  // The master's contact record; the contact table's new-row record when
  // the master or its contact row does not exist.
  void GetCoordonnees(uint32_t ANumeroMaitre, TypeCoordonnees& ACoordonnees);

  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TXiEntreprise* FEntreprises;
  TXiFonctionEntreprise* FFonctionsEntreprise;
  TIndexComparaison<TypeMaitreDeStage>* FIndexEntrepriseNomPrenoms;  // unique
  TIndexComparaison<TypeMaitreDeStage>* FIndexNomPrenoms;
  TIndexComparaison<TypeMaitreDeStage>* FIndexAuthentifiant;
  TIndexComparaison<TypeMaitreDeStage>* FIndexAuthentifiantCAS;
  TIndexComparaison<TypeMaitreDeStage>* FIndexAuthentifiantENT;
  TIndexComparaison<TypeMaitreDeStage>* FIndexCivilite;
  TIndexComparaison<TypeMaitreDeStage>* FIndexCoordonnees;
  TIndexComparaison<TypeMaitreDeStage>* FIndexFonctionEntreprise;

 private:
  // The masters (creation order) whose AChamp is ANumeroAuthentifiant.
  TCardinalDynArray NumerosDAuthentifiantParCreation(uint32_t TypeMaitreDeStage::*AChamp,
                                                     uint32_t ANumeroAuthentifiant) const;
};

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
  MK_CLASSE(TXiMaitreDeStage);

 public:
  TXiMaitreDeStage(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                   TXiEntreprise* AEntreprises, TXiFonctionEntreprise* AFonctionsEntreprise);

  // Zeroes, then in the extraction, receives report cards and letters.
  void InitialiserArticle(TypeMaitreDeStage& AArticle) override;
  using TXiMaitreDeStage_Base::InitialiserArticle;
};
