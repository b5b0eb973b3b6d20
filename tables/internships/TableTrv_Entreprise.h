#pragma once
// The companies that host pupils' internships: name, business sector, head
// office, insurer, registration numbers, and the person in charge with his
// civility, job title and telephones. A new company is in the extraction.
// No built-in row, no restriction. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_Coordonnees.h"

class TXiCivilite;
class TXiCompagnieAssurance;
class TXiDomaineProfessionnel;
class TXiFonctionEntreprise;
class TXiSiegeSocial;

struct TypeEntreprise {
  uint32_t Ident;
  uint32_t NumeroCoordonnees;  // 0 for none
  Chaine RaisonSociale;
  uint32_t NumeroDomaineProfessionnel;  // 0 for none
  uint32_t NumeroCiviliteResponsable;   // 0 for none
  Chaine NomResponsable;
  Chaine PrenomResponsable;
  uint32_t NumeroFonctionResponsable;  // 0 for none
  Chaine TelephoneFixeResponsable;
  Chaine FaxResponsable;
  Chaine EmailResponsable;
  Chaine Commentaire;
  Chaine NoSIRET;
  Chaine NoURSSAF;
  Chaine NoAPE;
  Boolean EstExtrait;
  uint32_t NumeroCompagnieAssurance;  // 0 for none
  Chaine PoliceAssurance;
  Boolean Hebergement;
  TypeTelephonePortable TelephoneMobileResponsable;
  uint32_t NumeroSiegeSocial;  // 0 for none
};
MK_TYPEINFO_RECORD(TypeEntreprise, MK_CHAMP(TypeEntreprise, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEntreprise, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEntreprise, RaisonSociale, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, NumeroDomaineProfessionnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEntreprise, NumeroCiviliteResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEntreprise, NomResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, PrenomResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, NumeroFonctionResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEntreprise, TelephoneFixeResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, FaxResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, EmailResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, NoSIRET, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, NoURSSAF, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, NoAPE, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEntreprise, NumeroCompagnieAssurance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEntreprise, PoliceAssurance, &TypeInfo_String),
                   MK_CHAMP(TypeEntreprise, Hebergement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEntreprise, TelephoneMobileResponsable, &TypeInfo_TypeTelephonePortable),
                   MK_CHAMP(TypeEntreprise, NumeroSiegeSocial, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeEntreprise);

class TXiEntreprise_Base : public TXiClientServeur<TypeEntreprise> {
  MK_CLASSE(TXiEntreprise_Base);

 public:
  TXiEntreprise_Base(TXiCivilite* ACivilites, TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees,
                     TXiDomaineProfessionnel* ADomainesProfessionnels, TXiFonctionEntreprise* AFonctionsEntreprise,
                     TXiSiegeSocial* ASiegesSociaux);

  void DeclarerReferences() override;

  // The companies whose field holds the number, in index order.
  TCardinalDynArray NumerosEntreprisesDeCivilite(uint32_t ANumeroCivilite);
  TCardinalDynArray NumerosEntreprisesDeCompagnieAssurance(uint32_t ANumeroCompagnieAssurance);
  TCardinalDynArray NumerosEntreprisesDeDomaineProfessionnel(uint32_t ANumeroDomaineProfessionnel);
  TCardinalDynArray NumerosEntreprisesDeSiegeSocial(uint32_t ANumeroSiegeSocial);
  // The company's contact record; the contact table's new-row record when
  // the company or its contact row does not exist.
  void GetCoordonnees(uint32_t ANumeroEntreprise, TypeCoordonnees& ACoordonnees);

  TXiCivilite* FCivilites;
  TXiCompagnieAssurance* FCompagniesAssurance;
  TXiCoordonnees* FCoordonnees;
  TXiDomaineProfessionnel* FDomainesProfessionnels;
  TXiFonctionEntreprise* FFonctionsEntreprise;
  TXiSiegeSocial* FSiegesSociaux;
  TIndexComparaison<TypeEntreprise>* FIndexRaisonSociale;
  TIndexComparaison<TypeEntreprise>* FIndexEstExtrait;  // True first
  TIndexComparaison<TypeEntreprise>* FIndexSiegeSocial;
  TIndexComparaison<TypeEntreprise>* FIndexCiviliteResponsable;
  TIndexComparaison<TypeEntreprise>* FIndexCompagnieAssurance;
  TIndexComparaison<TypeEntreprise>* FIndexCoordonnees;
  TIndexComparaison<TypeEntreprise>* FIndexDomaineProfessionnel;
  TIndexComparaison<TypeEntreprise>* FIndexFonctionResponsable;
};

class TXiEntreprise : public TXiEntreprise_Base {
  MK_CLASSE(TXiEntreprise);

 public:
  TXiEntreprise(TXiCivilite* ACivilites, TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees,
                TXiDomaineProfessionnel* ADomainesProfessionnels, TXiFonctionEntreprise* AFonctionsEntreprise,
                TXiSiegeSocial* ASiegesSociaux);

  // Zeroes, then in the extraction.
  void InitialiserArticle(TypeEntreprise& AArticle) override;
  using TXiEntreprise_Base::InitialiserArticle;
};
