#pragma once
// The academy's teaching inspectors: name, civility, web, regional-workspace
// and CAS credentials, contact details, and whether they came from the
// administrative import. Teachers refer to them. Finders by name (exact,
// accent-insensitive, loose), by credential, by town of the contact details
// and by contact e-mail. The table restricts no change and has no built-in
// row. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
struct TypeCoordonnees;

struct TypeInspecteurPedagogique {
  uint32_t Ident;
  uint32_t NumeroCivilite;  // 0 for none
  Chaine Nom;
  Chaine Prenom;
  uint32_t NumeroAuthentifiant;
  uint32_t NumeroAuthentifiantENT;
  uint32_t NumeroAuthentifiantCAS;  // 0 for none
  uint32_t NumeroCoordonnees;       // 0 for none
  Boolean EstExtrait;
};
MK_TYPEINFO_RECORD(TypeInspecteurPedagogique, MK_CHAMP(TypeInspecteurPedagogique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInspecteurPedagogique, NumeroCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInspecteurPedagogique, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeInspecteurPedagogique, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeInspecteurPedagogique, NumeroAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInspecteurPedagogique, NumeroAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInspecteurPedagogique, NumeroAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInspecteurPedagogique, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInspecteurPedagogique, EstExtrait, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeInspecteurPedagogique);

class TXiInspecteurPedagogique_Base : public TXiClientServeur<TypeInspecteurPedagogique> {
  MK_CLASSE(TXiInspecteurPedagogique_Base);

 public:
  // The contact-details table may be null only if GetCoordonnees and its
  // readers are never called (they assert it).
  TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                TXiCoordonnees* ACoordonnees);

  void DeclarerReferences() override;

  // The inspector with exactly that name and first name, 0 when none.
  uint32_t NumeroInspecteurDeNomPrenom(const Chaine& ANom, const Chaine& APrenom);
  // The inspectors whose field holds the number, in index order.
  TypeListeCardinal GetInspecteursDAuthentifiant(uint32_t ANumero);
  TypeListeCardinal GetInspecteursDAuthentifiantCAS(uint32_t ANumero);
  TypeListeCardinal GetInspecteursDAuthentifiantENT(uint32_t ANumero);
  TypeListeCardinal GetInspecteursDeCivilite(uint32_t ANumero);

  // The inspector's contact details; the contact-details table's defaults
  // when it has none. EExceptionArticleInexistant when ANumeroInspecteur
  // designates no inspector, and so for the readers below.
  void GetCoordonnees(uint32_t ANumeroInspecteur, TypeCoordonnees& ACoordonnees);
  uint32_t GetNumeroVille(uint32_t ANumeroInspecteur);
  bool GetSMSAutorise(uint32_t ANumeroInspecteur);
  bool GetEmailAutorise(uint32_t ANumeroInspecteur);
  bool GetCourrierPapierAutorise(uint32_t ANumeroInspecteur);
  Chaine GetEmail(uint32_t ANumeroInspecteur);

  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexNomPrenom;            // unique
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexEstExtraitNomPrenom;  // ("!EstExtrait", "Nom", "Prenom")
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexAuthentifiant;        // non-unique
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexAuthentifiantCAS;     // non-unique
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexAuthentifiantENT;     // non-unique
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexCivilite;             // non-unique
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexCoordonnees;          // non-unique
};

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
  MK_CLASSE(TXiInspecteurPedagogique);

 public:
  TXiInspecteurPedagogique(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees);

  // Zeroes, then marks the inspector as extracted.
  void InitialiserArticle(TypeInspecteurPedagogique& AArticle) override;
  using TXiInspecteurPedagogique_Base::InitialiserArticle;

  // How many inspectors GetInspecteursDeVille gives.
  virtual int32_t NbInspecteursDeVille(uint32_t ANumeroVille);

  // Exact without ASansAccents; with it, the first entry of the name index
  // from the pair turned into US-ASCII, accepted when both names equal the
  // arguments ignoring case and diacritics (both sides trimmed); else 0.
  uint32_t ChercherParNomPrenom(const Chaine& ANom, const Chaine& APrenom, bool ASansAccents);
  // The inspectors, in article-number order, whose contact details (or the
  // defaults, for those without) name that town.
  TypeListeCardinal GetInspecteursDeVille(uint32_t ANumeroVille);
  // The inspectors whose trimmed names equal the trimmed arguments exactly.
  TypeListeCardinal GetInspecteursDeNomPrenom(const Chaine& ANom, const Chaine& APrenom);
  // The inspectors, in the table's main order, whose names equal the
  // arguments once blanks and hyphens are removed, ignoring case and
  // diacritics.
  TypeListeCardinal GetInspecteursDeNomPrenomApproche(const Chaine& ANom, const Chaine& APrenom);
  // The distinct web credentials of the inspectors whose contact e-mail
  // equals AEmail ignoring case.
  TypeEnsembleCardinal GetAuthentifiantsDEmail(const Chaine& AEmail);
};
