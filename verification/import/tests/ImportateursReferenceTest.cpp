#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/HookXi.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/Referencement.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "tools/VerificationBase/tests/DifferencesBasesEssai.h"
#include "verification/import/ImportTessarinTable.h"
#include "verification/import/ImportateursReference.h"
#include "verification/import/TranslateurCle.h"
#include "verification/import/tests/CarnetDeNotesEssai.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace ImportateursReferenceTest {

using namespace CarnetDeNotesEssai;

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

// One article of the grade book handed to the importer of its table, as the
// import hands it: the school's stored table of the same class, the
// grade-book record.
IPtr<IResultat> Importer(TCarnetDeNotesEssai& ABases, TTranslateurCle& ATranslateur, const Chaine& AClasse,
                         uint32_t ANumeroCarnet) {
  const std::unique_ptr<TImportTessarinTable> importateur(
      CreerImportateurReference(AClasse, NetXi(ABases.Ecole(), AClasse), nullptr));
  if (!importateur) throw Exception(u"Pas d'importateur pour " + AClasse);
  return ImporterArticle(*importateur, ABases.Carnet(), AClasse, ANumeroCarnet, ATranslateur);
}

// The article of that table whose text field has that value, 0 when none.
template <class T>
uint32_t Article(TXiClientServeur<T>& ATable, Chaine T::*AChamp, const Chaine& AValeur) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    T record;
    ATable.LireArticle(numeros[i], record);
    if (record.*AChamp == AValeur) return numeros[i];
  }
  return 0;
}

// The first article of the grade-book table.
uint32_t Premier(TCarnetDeNotesEssai& ABases, const Chaine& AClasse) {
  return BaseScolaireVerifieeEssai::Article(Table(ABases.Carnet(), AClasse));
}

template <class T>
TXiClientServeur<T>& TableDe(TBaseXi& ABase, const char16_t* AClasse) {
  return static_cast<TXiClientServeur<T>&>(*Table(ABase, AClasse));
}

// Every live article of the grade book handed to the importer of its table,
// table by table in the grade book's order of stored tables, as the import
// does: the messages of the results, with their table and article.
std::vector<std::string> ImporterTout(TCarnetDeNotesEssai& ABases, TTranslateurCle& ATranslateur) {
  std::vector<std::string> resultats;
  TNetBase& carnet = *NetXi(ABases.Carnet(), u"TXiNiveau")->GetNetBase();
  TNetBase& ecole = *NetXi(ABases.Ecole(), u"TXiNiveau")->GetNetBase();
  for (int32_t i = 0; i < carnet.NbNetXi(); ++i) {
    TNetXi* source = carnet.GetNetXi(i);
    TNetXi* destination = ecole.GetNetXiParNom(source->GetNom());
    if (destination == nullptr || source->GetXi() == nullptr) continue;
    const std::unique_ptr<TImportTessarinTable> importateur(
        CreerImportateurReference(destination->GetXi()->ClassName(), destination, nullptr));
    if (!importateur) continue;
    TDynArray<uint32_t> numeros;
    source->GetXi()->GetNumerosArticles(numeros);
    for (int32_t k = 0; k < numeros.Length(); ++k) {
      IPtr<IResultat> resultat;
      importateur->ImportDepuisTessarin(source, numeros[k], resultat, ATranslateur,
                                        source->GetXi()->RecordDeNumero(numeros[k]));
      if (resultat)
        resultats.push_back(Texte(importateur->ClassName()) + " " + std::to_string(numeros[k]) + " : " +
                            Texte(resultat->GetMessage()));
    }
  }
  return resultats;
}

// The establishments of the generated school have no RNE number; the
// import recognises an establishment by it.
void DonnerDesNumerosRNE(TBaseXi& ABase) {
  auto& etablissements = TableDe<TypeEtablissement>(ABase, u"TXiEtablissement");
  TDynArray<uint32_t> numeros;
  etablissements.GetNumerosArticles(numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i)
    Changer<TypeEtablissement>(etablissements, numeros[i], [&](TypeEtablissement& AEtablissement) {
      AEtablissement.NumeroRNE = u"075000" + IntToStr(etablissements.GetIdentDeNumero(numeros[i])) + u"A";
    });
}

// ---- The importers and their classes

TEST(ImportateursReference, UnImportateurParTable) {
  BaseScolaireVerifieeEssai::TBaseScolaireVerifiee base;
  const std::map<std::string, std::string> attendus = {
      {"TXiActeurDossier", "TImportTessarinActeurDossier"},
      {"TXiAutorisationProfesseur", "TImportTessarinAutorisationProfesseur"},
      {"TXiBulletin", "TImportTessarinBulletin"},
      {"TXiCivilite", "TImportTessarinCivilite"},
      {"TXiClasse", "TImportTessarinClasse"},
      {"TXiEtablissement", "TImportTessarinEtablissementAccueil"},
      {"TXiExamenScolaire", "TImportTessarinExamenScolaire"},
      {"TXiGroupe", "TImportTessarinGroupe"},
      {"TXiLV1", "TImportTessarinLV1"},
      {"TXiMaquetteReleve", "TImportTessarinMaquetteReleve"},
      {"TXiMatiere", "TImportTessarinMatiere"},
      {"TXiMEF", "TImportTessarinMEF"},
      {"TXiMetaMatiere", "TImportTessarinMetaMatiere"},
      {"TXiNature", "TImportTessarinNature"},
      {"TXiNiveau", "TImportTessarinNiveau"},
      {"TXiObjetDossier", "TImportTessarinObjetDossier"},
      {"TXiOption", "TImportTessarinOption"},
      {"TXiOrientation", "TImportTessarinOrientation"},
      {"TXiPays", "TImportTessarinPays"},
      {"TXiPeriodeNotation", "TImportTessarinPeriodeNotation"},
      {"TXiSecteurDActivite", "TImportTessarinSecteurDActivite"},
      {"TXiSpecialite", "TImportTessarinSpecialite"},
      {"TXiSurMatiere", "TImportTessarinSurMatiere"},
      {"TXiZone", "TImportTessarinZone"},
      {"TXiRelationClasseMEF", "TImportTessarinRelationClasseMEF"},
      {"TXiRelationEleveJeuCoefficient", "TImportTessarinRelationEleveJeuCoefficient"},
      {"TXiRelationEtablissementLV1", "TImportTessarinRelationEtablissementLV1"},
      {"TXiRelationExamenScolaireMetaMatiere", "TImportTessarinRelationExamenScolaireMetaMatiere"},
      {"TXiRelationMatiereEleve", "TImportTessarinRelationMatiereEleve"},
      {"TXiRelationNiveauMetaMatiere", "TImportTessarinRelationNiveauMetaMatiere"},
      {"TXiRelationOptionEtablissement", "TImportTessarinRelationOptionEtablissement"},
      {"TXiRelationOrientationEtablissement", "TImportTessarinRelationOrientationEtablissement"},
      {"TXiRelationOrientationNiveau", "TImportTessarinRelationOrientationNiveau"},
      {"TXiRelationProfMetaMatiere", "TImportTessarinRelationProfMetaMatiere"},
      {"TXiRelationRessourceEleve", "TImportTessarinRelationRessourceEleve"},
      {"TXiRelationSpecialiteEtablissement", "TImportTessarinRelationSpecialiteEtablissement"},
      {"TXiRelationSpecialiteOption", "TImportTessarinRelationSpecialiteOption"},
  };
  std::map<std::string, std::string> obtenus;
  for (const Chaine& classe : ClassesTablesImportReference()) {
    TNetXi* netXi = NetXi(base.Base(), classe);
    const std::unique_ptr<TImportTessarinTable> importateur(CreerImportateurReference(classe, netXi, nullptr));
    ASSERT_NE(importateur, nullptr) << Texte(classe);
    obtenus[Texte(classe)] = Texte(importateur->ClassName());
    EXPECT_TRUE(importateur->InheritsFrom(TImportTessarinTable::StaticClass())) << Texte(classe);
    EXPECT_EQ(Texte(importateur->NomClasseTableDest()), Texte(classe));
    EXPECT_EQ(importateur->TableDest(), netXi->GetXi());
    EXPECT_EQ(importateur->ServicesDest(), base.Base().Services());
  }
  EXPECT_EQ(obtenus, attendus);
  EXPECT_EQ(CreerImportateurReference(u"TXiEleve", NetXi(base.Base(), u"TXiEleve"), nullptr), nullptr);
  // The base class imports nothing and deletes nothing.
  TImportTessarinTable base_(NetXi(base.Base(), u"TXiEleve"), nullptr);
  TTranslateurCle translateur;
  IPtr<IResultat> resultat(new TErreur(u"avant"));
  base_.ImportDepuisTessarin(NetXi(base.Base(), u"TXiEleve"), 1, resultat, translateur,
                             Table(base.Base(), u"TXiEleve")->RecordDeNumero(1));
  EXPECT_FALSE(resultat);
  resultat = new TErreur(u"avant");
  base_.SupprimerArticleImportTessarin(NetXi(base.Base(), u"TXiEleve"),
                                       Table(base.Base(), u"TXiEleve")->RecordDeNumero(1), resultat);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(translateur.NombreCles(), 0);
}

TEST(ImportateursReference, TablesQuiNeConviennentPas) {
  TCarnetDeNotesEssai bases;
  // An importer over a school table that lacks the key of its declaration.
  try {
    delete CreerImportateurReference(u"TXiNiveau", NetXi(bases.Ecole(), u"TXiPays"), nullptr);
    ADD_FAILURE() << "aucune exception";
  } catch (const Exception& exception) {
    EXPECT_EQ(Texte(exception.Message()), "TImportTessarinNiveau : la table TXiPays n'a pas d'index sur sa clé");
  }
  // A grade-book table of other articles handed to an importer.
  const std::unique_ptr<TImportTessarinTable> importateur(
      CreerImportateurReference(u"TXiNiveau", NetXi(bases.Ecole(), u"TXiNiveau"), nullptr));
  TNetXi* pays = NetXi(bases.Carnet(), u"TXiPays");
  TTranslateurCle translateur;
  IPtr<IResultat> resultat;
  TypePays record;
  try {
    importateur->ImportDepuisTessarin(pays, 1, resultat, translateur, &record);
    ADD_FAILURE() << "aucune exception";
  } catch (const Exception& exception) {
    EXPECT_EQ(Texte(exception.Message()), "TImportTessarinNiveau : la table " + Texte(pays->GetNom()) +
                                              " du carnet de notes n'a pas les articles de TXiNiveau");
  }
  EXPECT_EQ(translateur.NombreCles(), 0);
  // A grade-book article no longer live: nothing.
  importateur->ImportDepuisTessarin(NetXi(bases.Carnet(), u"TXiNiveau"), 999, resultat, translateur, nullptr);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(translateur.NombreCles(), 0);
}

// ---- The grade book's numbers

TEST(CarnetDeNotes, NumerosDifferentsIdentsEtReferencesGardes) {
  TCarnetDeNotesEssai bases;
  for (const Chaine& classe : ClassesTablesImportReference()) {
    TXiClientServeur_& ecole = *Table(bases.Ecole(), classe);
    TXiClientServeur_& carnet = *Table(bases.Carnet(), classe);
    ASSERT_EQ(ecole.NbArticles(), carnet.NbArticles()) << Texte(classe);
    TDynArray<uint32_t> numeros;
    carnet.GetNumerosArticles(numeros);
    int32_t deplaces = 0;
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      const uint32_t numero = NumeroDeMemeIdent(ecole, carnet, numeros[i]);
      ASSERT_NE(numero, 0U) << Texte(classe) << " " << numeros[i];
      if (numero != numeros[i]) ++deplaces;
    }
    if (numeros.Length() >= 2) EXPECT_EQ(deplaces, numeros.Length()) << Texte(classe);
  }
  // Rows taken out: only those nothing refers to.
  auto& niveaux = *Table(bases.Carnet(), u"TXiNiveau");
  const uint32_t niveauReference = Premier(bases, u"TXiNiveau");
  EXPECT_THROW(Retirer(niveaux, niveauReference), Exception);
  EXPECT_TRUE(niveaux.ArticleExiste(niveauReference));
  const uint32_t pays = AjouterDepuisDefauts<TypePays>(TableDe<TypePays>(bases.Carnet(), u"TXiPays"),
                                                       [](TypePays& APays) { APays.Nom = u"Italie"; });
  EXPECT_NE(Table(bases.Carnet(), u"TXiPays")->GetIdentDeNumero(pays), 0U);
  Retirer(*Table(bases.Carnet(), u"TXiPays"), pays);
  EXPECT_EQ(Table(bases.Carnet(), u"TXiPays")->NbArticles(), 0U);
  // Every reference of every table designates, in both bases, the article
  // of the same ident.
  for (int32_t rang = 0; rang < bases.Carnet().NbTables(); ++rang) {
    TXiClientServeur_& carnet = *bases.Carnet().GetTableParRang(rang);
    TXiClientServeur_& ecole = *bases.Ecole().GetTableParRang(rang);
    if (carnet.IndexIdent() == nullptr) continue;
    TDynArray<uint32_t> numeros;
    carnet.GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      const uint32_t numeroEcole = NumeroDeMemeIdent(ecole, carnet, numeros[i]);
      ASSERT_NE(numeroEcole, 0U) << Texte(carnet.ClassName());
      const void* recordCarnet = carnet.RecordDeNumero(numeros[i]);
      const void* recordEcole = ecole.RecordDeNumero(numeroEcole);
      for (size_t r = 0; r < carnet.Referencements().size(); ++r) {
        TReferencement& refCarnet = *carnet.Referencements()[r];
        TReferencement& refEcole = *ecole.Referencements()[r];
        TXiClientServeur_* destCarnet = refCarnet.TableDestination(recordCarnet);
        TXiClientServeur_* destEcole = refEcole.TableDestination(recordEcole);
        if (destCarnet == nullptr || destEcole == nullptr) continue;
        const uint32_t cible = refCarnet.NumeroReference(recordCarnet);
        const uint32_t cibleEcole = refEcole.NumeroReference(recordEcole);
        EXPECT_EQ(cible == 0 ? 0U : destCarnet->GetIdentDeNumero(cible),
                  cibleEcole == 0 ? 0U : destEcole->GetIdentDeNumero(cibleEcole))
            << Texte(carnet.ClassName()) << " " << numeros[i] << " " << Texte(refCarnet.Champ()->NomChamp());
      }
    }
  }
}

// ---- Cases of the pattern

struct CasCorrespondance {
  const char* nom;
  const char16_t* classe;
  // Prepares the bases; answers the grade-book article to import.
  std::function<uint32_t(TCarnetDeNotesEssai&, TTranslateurCle&)> preparer;
  // The school article it must correspond to (0: none); nullptr: checked by
  // verifier alone (a created article).
  std::function<uint32_t(TCarnetDeNotesEssai&)> attendu;
  // Further checks after the import (a created article...).
  std::function<void(TCarnetDeNotesEssai&, uint32_t)> verifier;
};

uint32_t NiveauRenomme(TCarnetDeNotesEssai& ABases, const Chaine& ALibelle) {
  auto& niveaux = TableDe<TypeNiveau>(ABases.Carnet(), u"TXiNiveau");
  const uint32_t numero = Article(niveaux, &TypeNiveau::Libelle, Chaine(u"6ème"));
  Changer<TypeNiveau>(niveaux, numero, [&](TypeNiveau& ANiveau) { ANiveau.Libelle = ALibelle; });
  return numero;
}

uint32_t NiveauEcole(TCarnetDeNotesEssai& ABases) {
  return Article(TableDe<TypeNiveau>(ABases.Ecole(), u"TXiNiveau"), &TypeNiveau::Libelle, Chaine(u"6ème"));
}

void AucunNiveauCree(TCarnetDeNotesEssai& ABases, uint32_t) {
  EXPECT_EQ(Table(ABases.Ecole(), u"TXiNiveau")->NbArticles(), Table(ABases.Carnet(), u"TXiNiveau")->NbArticles());
}

// A new grade-book country, absent from the school.
uint32_t NouveauPays(TCarnetDeNotesEssai& ABases, const Chaine& ANom, const Chaine& ANationalite) {
  return AjouterDepuisDefauts<TypePays>(TableDe<TypePays>(ABases.Carnet(), u"TXiPays"), [&](TypePays& APays) {
    APays.Nom = ANom;
    APays.Nationalite = ANationalite;
  });
}

const std::vector<CasCorrespondance>& Cas() {
  static const std::vector<CasCorrespondance> cas = {
      {"niveau en capitales sans accent", u"TXiNiveau",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) { return NiveauRenomme(b, u"6EME"); }, &NiveauEcole,
       &AucunNiveauCree},
      {"niveau en minuscules sans accent", u"TXiNiveau",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) { return NiveauRenomme(b, u"6eme"); }, &NiveauEcole,
       &AucunNiveauCree},
      {"niveau entoure de blancs", u"TXiNiveau",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) { return NiveauRenomme(b, u"  6ÈME \t"); }, &NiveauEcole,
       &AucunNiveauCree},
      {"niveau d'un autre libelle cree", u"TXiNiveau",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) { return NiveauRenomme(b, u"6ème bis"); },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeNiveau>(b.Ecole(), u"TXiNiveau"), &TypeNiveau::Libelle, Chaine(u"6ème bis"));
       },
       [](TCarnetDeNotesEssai& b, uint32_t ANumero) {
         EXPECT_NE(ANumero, 0U);
         EXPECT_EQ(Table(b.Ecole(), u"TXiNiveau")->NbArticles(), Table(b.Carnet(), u"TXiNiveau")->NbArticles() + 1);
       }},
      {"civilite predefinie d'origine 2, quel que soit son nom", u"TXiCivilite",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         // The school's built-in civility of origin 2 is "M."; the grade
         // book's, of another name and of the ident of the school's "Mme".
         auto& ecole = TableDe<TypeCivilite>(b.Ecole(), u"TXiCivilite");
         Changer<TypeCivilite>(ecole, Article(ecole, &TypeCivilite::Nom, Chaine(u"M.")),
                               [](TypeCivilite& ACivilite) { ACivilite.OrigineCreation = OCC_Pre_Mademoiselle; });
         auto& carnet = TableDe<TypeCivilite>(b.Carnet(), u"TXiCivilite");
         const uint32_t numero = Article(carnet, &TypeCivilite::Nom, Chaine(u"Mme"));
         Changer<TypeCivilite>(carnet, numero, [](TypeCivilite& ACivilite) {
           ACivilite.OrigineCreation = OCC_Pre_Mademoiselle;
           ACivilite.Nom = u"Demoiselle";
         });
         return numero;
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeCivilite>(b.Ecole(), u"TXiCivilite"), &TypeCivilite::Nom, Chaine(u"M."));
       },
       nullptr},
      {"civilite sans accent par la recherche de la table", u"TXiCivilite",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         auto& carnet = TableDe<TypeCivilite>(b.Carnet(), u"TXiCivilite");
         const uint32_t numero = Article(carnet, &TypeCivilite::Nom, Chaine(u"M."));
         Changer<TypeCivilite>(carnet, numero, [](TypeCivilite& ACivilite) { ACivilite.Nom = u" m. "; });
         return numero;
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeCivilite>(b.Ecole(), u"TXiCivilite"), &TypeCivilite::Nom, Chaine(u"M."));
       },
       nullptr},
      {"pays absent de l'ecole: aucune correspondance, rien de cree", u"TXiPays",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) { return NouveauPays(b, u"Italie", u"italienne"); },
       [](TCarnetDeNotesEssai&) { return 0U; },
       [](TCarnetDeNotesEssai& b, uint32_t) { EXPECT_EQ(Table(b.Ecole(), u"TXiPays")->NbArticles(), 0U); }},
      {"etablissement sans numero RNE: par son nom parmi ceux qui n'en ont pas", u"TXiEtablissement",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         return Article(TableDe<TypeEtablissement>(b.Carnet(), u"TXiEtablissement"), &TypeEtablissement::Nom,
                        Chaine(u"Lycée des métiers Jean Prouvé"));
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeEtablissement>(b.Ecole(), u"TXiEtablissement"), &TypeEtablissement::Nom,
                        Chaine(u"Lycée des métiers Jean Prouvé"));
       },
       nullptr},
      {"etablissement sans numero RNE dont l'ecole a le nom avec un numero: aucune correspondance", u"TXiEtablissement",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         DonnerDesNumerosRNE(b.Ecole());
         return Article(TableDe<TypeEtablissement>(b.Carnet(), u"TXiEtablissement"), &TypeEtablissement::Nom,
                        Chaine(u"Lycée des métiers Jean Prouvé"));
       },
       [](TCarnetDeNotesEssai&) { return 0U; }, nullptr},
      {"etablissement par son numero RNE puis son nom", u"TXiEtablissement",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         DonnerDesNumerosRNE(b.Ecole());
         DonnerDesNumerosRNE(b.Carnet());
         auto& carnet = TableDe<TypeEtablissement>(b.Carnet(), u"TXiEtablissement");
         const uint32_t numero = Article(carnet, &TypeEtablissement::Nom, Chaine(u"Lycée Victor Hugo"));
         Changer<TypeEtablissement>(
             carnet, numero, [](TypeEtablissement& AEtablissement) { AEtablissement.Nom = u"LYCEE VICTOR HUGO"; });
         return numero;
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeEtablissement>(b.Ecole(), u"TXiEtablissement"), &TypeEtablissement::Nom,
                        Chaine(u"Lycée Victor Hugo"));
       },
       nullptr},
      {"etablissement de meme RNE mais d'un autre nom: aucune correspondance", u"TXiEtablissement",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         DonnerDesNumerosRNE(b.Ecole());
         DonnerDesNumerosRNE(b.Carnet());
         auto& carnet = TableDe<TypeEtablissement>(b.Carnet(), u"TXiEtablissement");
         const uint32_t numero = Article(carnet, &TypeEtablissement::Nom, Chaine(u"Lycée Victor Hugo"));
         Changer<TypeEtablissement>(carnet, numero,
                                    [](TypeEtablissement& AEtablissement) { AEtablissement.Nom = u"Lycée Hugo"; });
         return numero;
       },
       [](TCarnetDeNotesEssai&) { return 0U; }, nullptr},
      {"matiere retrouvee par son ident seul", u"TXiMatiere",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         auto& carnet = TableDe<TypeMatiere>(b.Carnet(), u"TXiMatiere");
         const uint32_t numero = Article(carnet, &TypeMatiere::Code, Chaine(u"FRANC"));
         Changer<TypeMatiere>(carnet, numero, [](TypeMatiere& AMatiere) {
           AMatiere.Libelle = u"Lettres modernes";
           AMatiere.Code = u"LETMO";
         });
         return numero;
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeMatiere>(b.Ecole(), u"TXiMatiere"), &TypeMatiere::Code, Chaine(u"FRANC"));
       },
       [](TCarnetDeNotesEssai& b, uint32_t) {
         EXPECT_EQ(Table(b.Ecole(), u"TXiMatiere")->NbArticles(), Table(b.Carnet(), u"TXiMatiere")->NbArticles());
       }},
      {"matiere de meme libelle et d'un autre code creee", u"TXiMatiere",
       [](TCarnetDeNotesEssai& b, TTranslateurCle& t) {
         // Its meta-subject is that of the school, translated first.
         auto& metaCarnet = TableDe<TypeMetaMatiere>(b.Carnet(), u"TXiMetaMatiere");
         const uint32_t sciences = Article(metaCarnet, &TypeMetaMatiere::Libelle, Chaine(u"SCIENCES"));
         EXPECT_FALSE(Importer(b, t, u"TXiMetaMatiere", sciences));
         return AjouterDepuisDefauts<TypeMatiere>(TableDe<TypeMatiere>(b.Carnet(), u"TXiMatiere"),
                                                  [&](TypeMatiere& AMatiere) {
                                                    AMatiere.Libelle = u"Français";
                                                    AMatiere.Code = u"FRLAT";
                                                    AMatiere.CouleurMatiere = 123;
                                                    AMatiere.NumeroMetaMatiere = sciences;
                                                  });
       },
       nullptr,
       [](TCarnetDeNotesEssai& b, uint32_t ANumero) {
         auto& matieres = TableDe<TypeMatiere>(b.Ecole(), u"TXiMatiere");
         ASSERT_TRUE(matieres.ArticleExiste(ANumero));
         EXPECT_EQ(ANumero, Article(matieres, &TypeMatiere::Code, Chaine(u"FRLAT")));
         TypeMatiere matiere;
         matieres.LireArticle(ANumero, matiere);
         EXPECT_EQ(Texte(matiere.Libelle), "Français");
         EXPECT_EQ(matiere.CouleurMatiere, 65535);
         EXPECT_EQ(matiere.NumeroMetaMatiere, Article(TableDe<TypeMetaMatiere>(b.Ecole(), u"TXiMetaMatiere"),
                                                      &TypeMetaMatiere::Libelle, Chaine(u"SCIENCES")));
         // Without the default sub-subjects.
         auto& sousMatieres = TableDe<TypeSousMatiere>(b.Ecole(), u"TXiSousMatiere");
         TDynArray<uint32_t> numeros;
         sousMatieres.GetNumerosArticles(numeros);
         for (int32_t i = 0; i < numeros.Length(); ++i) {
           TypeSousMatiere sousMatiere;
           sousMatieres.LireArticle(numeros[i], sousMatiere);
           EXPECT_NE(sousMatiere.NumeroMatiereMere, ANumero);
         }
       }},
      {"MEF nouveau cree, non manuel", u"TXiMEF",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         return AjouterDepuisDefauts<TypeMEF>(TableDe<TypeMEF>(b.Carnet(), u"TXiMEF"), [](TypeMEF& AMEF) {
           AMEF.Code = u"5EME";
           AMEF.Code2 = u"G";
           AMEF.Libelle = u"5EME GENERALE";
           AMEF.LibelleLong = u"5ème générale";
           AMEF.CreationManuelle = true;
         });
       },
       nullptr,
       [](TCarnetDeNotesEssai& b, uint32_t ANumero) {
         auto& mefs = TableDe<TypeMEF>(b.Ecole(), u"TXiMEF");
         ASSERT_TRUE(mefs.ArticleExiste(ANumero));
         TypeMEF mef;
         mefs.LireArticle(ANumero, mef);
         EXPECT_EQ(Texte(mef.Code + u"/" + mef.Code2 + u"/" + mef.Libelle + u"/" + mef.LibelleLong),
                   "5EME/G/5EME GENERALE/5ème générale");
         EXPECT_FALSE(mef.CreationManuelle);
       }},
      {"MEF d'un code a la casse changee", u"TXiMEF",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         auto& carnet = TableDe<TypeMEF>(b.Carnet(), u"TXiMEF");
         const uint32_t numero = Article(carnet, &TypeMEF::Code, Chaine(u"6EME BIL"));
         Changer<TypeMEF>(carnet, numero, [](TypeMEF& AMEF) { AMEF.Code = u"6eme bil"; });
         return numero;
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeMEF>(b.Ecole(), u"TXiMEF"), &TypeMEF::Code, Chaine(u"6EME BIL"));
       },
       nullptr},
      {"modele de bulletin predefini, d'un autre nom: le predefini de l'ecole, rien de cree", u"TXiBulletin",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         auto& carnet = TableDe<TypeBulletin>(b.Carnet(), u"TXiBulletin");
         const uint32_t numero = Article(carnet, &TypeBulletin::Nom, Chaine(u"Standard"));
         Changer<TypeBulletin>(carnet, numero, [](TypeBulletin& ABulletin) { ABulletin.Nom = u"Mon modèle"; });
         return numero;
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeBulletin>(b.Ecole(), u"TXiBulletin"), &TypeBulletin::Nom, Chaine(u"Standard"));
       },
       [](TCarnetDeNotesEssai& b, uint32_t) {
         EXPECT_EQ(Table(b.Ecole(), u"TXiBulletin")->NbArticles(), Table(b.Carnet(), u"TXiBulletin")->NbArticles());
       }},
      {"maquette predefinie que l'ecole n'a plus: par son libelle", u"TXiMaquetteReleve",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         auto& ecole = TableDe<TypeMaquetteReleve>(b.Ecole(), u"TXiMaquetteReleve");
         Changer<TypeMaquetteReleve>(ecole, Premier(b, u"TXiMaquetteReleve"), [](TypeMaquetteReleve& AMaquette) {
           AMaquette.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
           AMaquette.Libelle = u"STANDARD";
         });
         return Premier(b, u"TXiMaquetteReleve");
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeMaquetteReleve>(b.Ecole(), u"TXiMaquetteReleve"), &TypeMaquetteReleve::Libelle,
                        Chaine(u"STANDARD"));
       },
       nullptr},
      {"groupe renomme retrouve par son ident", u"TXiGroupe",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         auto& carnet = TableDe<TypeGroupe>(b.Carnet(), u"TXiGroupe");
         const uint32_t numero = Article(carnet, &TypeGroupe::NomVIRAMEL, Chaine(u"5 Latin"));
         Changer<TypeGroupe>(carnet, numero, [](TypeGroupe& AGroupe) { AGroupe.NomVIRAMEL = u"Latin 5e"; });
         return numero;
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeGroupe>(b.Ecole(), u"TXiGroupe"), &TypeGroupe::NomVIRAMEL, Chaine(u"5 Latin"));
       },
       nullptr},
      {"classe nouvelle: jamais creee", u"TXiClasse",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         auto& carnet = TableDe<TypeClasse>(b.Carnet(), u"TXiClasse");
         TypeClasse classe;
         carnet.LireArticle(Premier(b, u"TXiClasse"), classe);
         classe.Nom = u"6Z";
         return Ajouter(carnet, &classe);
       },
       [](TCarnetDeNotesEssai&) { return 0U; },
       [](TCarnetDeNotesEssai& b, uint32_t) {
         EXPECT_EQ(Table(b.Ecole(), u"TXiClasse")->NbArticles() + 1, Table(b.Carnet(), u"TXiClasse")->NbArticles());
       }},
      {"specialite: son orientation traduite fait partie de la cle", u"TXiSpecialite",
       [](TCarnetDeNotesEssai& b, TTranslateurCle& t) {
         EnregistrerCorrespondancesParIdent(b, t, u"TXiOrientation");
         auto& carnet = TableDe<TypeSpecialite>(b.Carnet(), u"TXiSpecialite");
         const uint32_t numero = Article(carnet, &TypeSpecialite::Libelle, Chaine(u"Cuisine"));
         Changer<TypeSpecialite>(carnet, numero, [](TypeSpecialite& ASpecialite) { ASpecialite.Libelle = u"CUISINE"; });
         return numero;
       },
       [](TCarnetDeNotesEssai& b) {
         return Article(TableDe<TypeSpecialite>(b.Ecole(), u"TXiSpecialite"), &TypeSpecialite::Libelle,
                        Chaine(u"Cuisine"));
       },
       nullptr},
      {"specialite sans son orientation traduite: aucune correspondance", u"TXiSpecialite",
       [](TCarnetDeNotesEssai& b, TTranslateurCle&) {
         return Article(TableDe<TypeSpecialite>(b.Carnet(), u"TXiSpecialite"), &TypeSpecialite::Libelle,
                        Chaine(u"Cuisine"));
       },
       [](TCarnetDeNotesEssai&) { return 0U; }, nullptr},
      {"appartenance d'un autre genre qu'un groupe ou une classe: sa ressource devient 0", u"TXiRelationRessourceEleve",
       [](TCarnetDeNotesEssai& b, TTranslateurCle& t) {
         // The same membership of a pupil in a teacher's resource in both
         // bases, the teacher and the pupil corresponding.
         EnregistrerCorrespondancesParIdent(b, t, u"TXiEleve");
         EnregistrerCorrespondancesParIdent(b, t, u"TXiProfesseur");
         TypeRelationRessourceEleve relation;
         TableDe<TypeRelationRessourceEleve>(b.Carnet(), u"TXiRelationRessourceEleve")
             .LireArticle(Premier(b, u"TXiRelationRessourceEleve"), relation);
         relation.GenreRessource = TypeGenreRessource::Professeur;
         relation.NumeroRessource = Premier(b, u"TXiProfesseur");
         TypeRelationRessourceEleve copie = relation;
         Ajouter(*Table(b.Ecole(), u"TXiRelationRessourceEleve"), &copie);
         return Ajouter(*Table(b.Carnet(), u"TXiRelationRessourceEleve"), &relation);
       },
       [](TCarnetDeNotesEssai&) { return 0U; }, nullptr},
      {"relation de niveaux traduits", u"TXiRelationOrientationNiveau",
       [](TCarnetDeNotesEssai& b, TTranslateurCle& t) {
         EnregistrerCorrespondancesParIdent(b, t, u"TXiNiveau");
         EnregistrerCorrespondancesParIdent(b, t, u"TXiOrientation");
         return Premier(b, u"TXiRelationOrientationNiveau");
       },
       [](TCarnetDeNotesEssai& b) {
         return NumeroDeMemeIdent(*Table(b.Ecole(), u"TXiRelationOrientationNiveau"),
                                  *Table(b.Carnet(), u"TXiRelationOrientationNiveau"),
                                  Premier(b, u"TXiRelationOrientationNiveau"));
       },
       nullptr},
      {"relation dont une reference n'a pas de correspondance", u"TXiRelationOrientationNiveau",
       [](TCarnetDeNotesEssai& b, TTranslateurCle& t) {
         EnregistrerCorrespondancesParIdent(b, t, u"TXiOrientation");
         return Premier(b, u"TXiRelationOrientationNiveau");
       },
       [](TCarnetDeNotesEssai&) { return 0U; }, nullptr},
  };
  return cas;
}

// One test per case, so that the test lots share them out (each case reads
// the generated school twice).
class Correspondances : public ::testing::TestWithParam<size_t> {};

TEST_P(Correspondances, DuCas) {
  const CasCorrespondance& cas = Cas()[GetParam()];
  SCOPED_TRACE(cas.nom);
  TCarnetDeNotesEssai bases;
  TTranslateurCle translateur;
  const uint32_t numeroCarnet = cas.preparer(bases, translateur);
  ASSERT_NE(numeroCarnet, 0U);
  const IPtr<IResultat> resultat = Importer(bases, translateur, cas.classe, numeroCarnet);
  EXPECT_FALSE(resultat) << (resultat ? Texte(resultat->GetMessage()) : std::string());
  const uint32_t obtenu = CorrespondanceDe(translateur, cas.classe, numeroCarnet);
  if (cas.attendu) {
    const uint32_t attendu = cas.attendu(bases);
    EXPECT_EQ(obtenu, attendu);
    if (attendu != 0) EXPECT_TRUE(Table(bases.Ecole(), cas.classe)->ArticleExiste(attendu));
  }
  if (cas.verifier) cas.verifier(bases, obtenu);
}

INSTANTIATE_TEST_SUITE_P(ImportateursReference, Correspondances, ::testing::Range<size_t>(0, Cas().size()));

TEST(ImportateursReference, ReferencesVersUnPaysAbsent) {
  TCarnetDeNotesEssai bases;
  TTranslateurCle translateur;
  const uint32_t franceEcole =
      AjouterDepuisDefauts<TypePays>(TableDe<TypePays>(bases.Ecole(), u"TXiPays"), [](TypePays& APays) {
        APays.Nom = u"France";
        APays.Nationalite = u"française";
      });
  const uint32_t italie = NouveauPays(bases, u"Italie", u"italienne");
  const uint32_t france = NouveauPays(bases, u"FRANCE", u"française");
  EXPECT_FALSE(Importer(bases, translateur, u"TXiPays", italie));
  EXPECT_FALSE(Importer(bases, translateur, u"TXiPays", france));
  EXPECT_EQ(CorrespondanceDe(translateur, u"TXiPays", france), franceEcole);
  // A pupil of the grade book born in France, of Italian nationality: his
  // country references, translated as an importer translates them.
  auto& eleves = TableDe<TypeEleve>(bases.Carnet(), u"TXiEleve");
  TypeEleve eleve;
  eleves.LireArticle(Premier(bases, u"TXiEleve"), eleve);
  eleve.InfoNaissance.NumeroPaysNat = italie;
  eleve.InfoNaissance.NumeroPaysNaissance = france;
  TraduireReferencesImport(*Table(bases.Ecole(), u"TXiEleve"), &bases.Carnet(), &eleve, translateur);
  EXPECT_EQ(eleve.InfoNaissance.NumeroPaysNat, 0U);
  EXPECT_EQ(eleve.InfoNaissance.NumeroPaysNaissance, franceEcole);
}

// ---- Exceptions

struct CasException {
  const char* nom;
  const char16_t* classe;
  TRefusCreation::TypeRefus refus;
  // What the importer does with it.
  enum { Erreur, EResultatRemonte, Propagee } attendu;
  const char* message;  // of the error
};

const CasException kCasExceptions[] = {
    {"refus d'un importateur R: l'EResultat remonte", u"TXiActeurDossier", TRefusCreation::Refus,
     CasException::EResultatRemonte, nullptr},
    {"refus d'un importateur N: une erreur", u"TXiNiveau", TRefusCreation::Refus, CasException::Erreur, nullptr},
    {"exception du programme, importateur R: une erreur", u"TXiActeurDossier", TRefusCreation::ExceptionProgramme,
     CasException::Erreur, "Création interdite par l'essai"},
    {"exception du programme, importateur N: une erreur", u"TXiNiveau", TRefusCreation::ExceptionProgramme,
     CasException::Erreur, "Création interdite par l'essai"},
    {"exception etrangere, importateur R: propagee", u"TXiActeurDossier", TRefusCreation::ExceptionEtrangere,
     CasException::Propagee, nullptr},
    {"exception etrangere, importateur N: propagee", u"TXiNiveau", TRefusCreation::ExceptionEtrangere,
     CasException::Propagee, nullptr},
    {"refus d'une matiere creee: une erreur, aucune correspondance", u"TXiMatiere", TRefusCreation::Refus,
     CasException::Erreur, nullptr},
};

uint32_t NouvelArticle(TCarnetDeNotesEssai& ABases, const Chaine& AClasse) {
  if (AClasse == u"TXiActeurDossier")
    return AjouterDepuisDefauts<TypeActeurDossier>(TableDe<TypeActeurDossier>(ABases.Carnet(), u"TXiActeurDossier"),
                                                   [](TypeActeurDossier& AActeur) { AActeur.Nom = u"Un témoin"; });
  if (AClasse == u"TXiNiveau")
    return AjouterDepuisDefauts<TypeNiveau>(
        TableDe<TypeNiveau>(ABases.Carnet(), u"TXiNiveau"),
        [](TypeNiveau& ANiveau) { ANiveau.Libelle = u"Terminale professionnelle"; });
  return AjouterDepuisDefauts<TypeMatiere>(TableDe<TypeMatiere>(ABases.Carnet(), u"TXiMatiere"),
                                           [](TypeMatiere& AMatiere) {
                                             AMatiere.Libelle = u"Astronomie";
                                             AMatiere.Code = u"ASTRO";
                                           });
}

TEST(ImportateursReference, ExceptionsDesCreations) {
  for (const CasException& cas : kCasExceptions) {
    SCOPED_TRACE(cas.nom);
    TCarnetDeNotesEssai bases;
    TTranslateurCle translateur;
    const uint32_t numero = NouvelArticle(bases, cas.classe);
    TXiClientServeur_& table = *Table(bases.Ecole(), cas.classe);
    const uint32_t avant = table.NbArticles();
    {
      TRefusCreation refus(&table, cas.refus);
      switch (cas.attendu) {
        case CasException::EResultatRemonte:
          EXPECT_THROW(Importer(bases, translateur, cas.classe, numero), EResultat);
          break;
        case CasException::Propagee:
          EXPECT_THROW(Importer(bases, translateur, cas.classe, numero), std::runtime_error);
          break;
        case CasException::Erreur: {
          const IPtr<IResultat> resultat = Importer(bases, translateur, cas.classe, numero);
          ASSERT_TRUE(resultat);
          EXPECT_TRUE(resultat->EstErreur());
          EXPECT_EQ(resultat->GetResultats().Length(), 0);
          if (cas.message != nullptr)
            EXPECT_EQ(Texte(resultat->GetMessage()), cas.message);
          else
            EXPECT_FALSE(resultat->GetMessage().empty());
          break;
        }
      }
    }
    EXPECT_EQ(CorrespondanceDe(translateur, cas.classe, numero), 0U);
    EXPECT_EQ(table.NbArticles(), avant);
  }
}

// ---- End to end over the generated school

TEST(ImportateursReference, CarnetInchangeToutRetrouve) {
  BaseScolaireVerifieeEssai::TBaseScolaireVerifiee avant;
  TCarnetDeNotesEssai bases;
  for (TBaseXi* base : {static_cast<TBaseXi*>(&avant.Base()), static_cast<TBaseXi*>(&bases.Ecole()),
                        static_cast<TBaseXi*>(&bases.Carnet())})
    DonnerDesNumerosRNE(*base);
  TTranslateurCle translateur;
  EnregistrerCorrespondancesParIdent(bases, translateur, u"TXiEleve");
  EnregistrerCorrespondancesParIdent(bases, translateur, u"TXiProfesseur");
  EXPECT_EQ(ImporterTout(bases, translateur), std::vector<std::string>{});
  for (const Chaine& classe : ClassesTablesImportReference()) {
    TXiClientServeur_& carnet = *Table(bases.Carnet(), classe);
    TXiClientServeur_& ecole = *Table(bases.Ecole(), classe);
    TDynArray<uint32_t> numeros;
    carnet.GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i)
      EXPECT_EQ(CorrespondanceDe(translateur, classe, numeros[i]), NumeroDeMemeIdent(ecole, carnet, numeros[i]))
          << Texte(classe) << " " << numeros[i];
  }
  EXPECT_EQ(DifferencesBasesEssai::Differences(avant.Base(), bases.Ecole()), std::set<std::string>{});
}

TEST(ImportateursReference, CarnetChangeSeulesLesCreationsAttendues) {
  BaseScolaireVerifieeEssai::TBaseScolaireVerifiee avant;
  TCarnetDeNotesEssai bases;
  for (TBaseXi* base : {static_cast<TBaseXi*>(&avant.Base()), static_cast<TBaseXi*>(&bases.Ecole()),
                        static_cast<TBaseXi*>(&bases.Carnet())})
    DonnerDesNumerosRNE(*base);
  // The teacher's changes: a level renamed by its accents, a new subject of
  // an existing meta-subject, a new MEF, a country the school lacks.
  auto& niveaux = TableDe<TypeNiveau>(bases.Carnet(), u"TXiNiveau");
  const uint32_t niveau = Article(niveaux, &TypeNiveau::Libelle, Chaine(u"5ème"));
  Changer<TypeNiveau>(niveaux, niveau, [](TypeNiveau& ANiveau) { ANiveau.Libelle = u"5EME"; });
  const uint32_t sciences = Article(TableDe<TypeMetaMatiere>(bases.Carnet(), u"TXiMetaMatiere"),
                                    &TypeMetaMatiere::Libelle, Chaine(u"SCIENCES"));
  const uint32_t matiere = AjouterDepuisDefauts<TypeMatiere>(TableDe<TypeMatiere>(bases.Carnet(), u"TXiMatiere"),
                                                             [&](TypeMatiere& AMatiere) {
                                                               AMatiere.Libelle = u"Astronomie";
                                                               AMatiere.Code = u"ASTRO";
                                                               AMatiere.NumeroMetaMatiere = sciences;
                                                             });
  const uint32_t mef = AjouterDepuisDefauts<TypeMEF>(TableDe<TypeMEF>(bases.Carnet(), u"TXiMEF"), [](TypeMEF& AMEF) {
    AMEF.Code = u"5EME";
    AMEF.Libelle = u"5EME GENERALE";
  });
  const uint32_t pays = NouveauPays(bases, u"Italie", u"italienne");

  TTranslateurCle translateur;
  EnregistrerCorrespondancesParIdent(bases, translateur, u"TXiEleve");
  EnregistrerCorrespondancesParIdent(bases, translateur, u"TXiProfesseur");
  EXPECT_EQ(ImporterTout(bases, translateur), std::vector<std::string>{});

  EXPECT_EQ(CorrespondanceDe(translateur, u"TXiNiveau", niveau),
            Article(TableDe<TypeNiveau>(bases.Ecole(), u"TXiNiveau"), &TypeNiveau::Libelle, Chaine(u"5ème")));
  EXPECT_EQ(CorrespondanceDe(translateur, u"TXiPays", pays), 0U);
  const uint32_t matiereCreee = CorrespondanceDe(translateur, u"TXiMatiere", matiere);
  const uint32_t mefCree = CorrespondanceDe(translateur, u"TXiMEF", mef);
  EXPECT_EQ(matiereCreee,
            Article(TableDe<TypeMatiere>(bases.Ecole(), u"TXiMatiere"), &TypeMatiere::Code, Chaine(u"ASTRO")));
  EXPECT_EQ(mefCree, Article(TableDe<TypeMEF>(bases.Ecole(), u"TXiMEF"), &TypeMEF::Libelle, Chaine(u"5EME GENERALE")));
  ASSERT_NE(matiereCreee, 0U);
  ASSERT_NE(mefCree, 0U);
  // Every other article corresponds to the school's of the same ident.
  for (const Chaine& classe : ClassesTablesImportReference()) {
    TXiClientServeur_& carnet = *Table(bases.Carnet(), classe);
    TXiClientServeur_& ecole = *Table(bases.Ecole(), classe);
    TDynArray<uint32_t> numeros;
    carnet.GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      if ((classe == u"TXiMatiere" && numeros[i] == matiere) || (classe == u"TXiMEF" && numeros[i] == mef) ||
          (classe == u"TXiPays" && numeros[i] == pays))
        continue;
      EXPECT_EQ(CorrespondanceDe(translateur, classe, numeros[i]), NumeroDeMemeIdent(ecole, carnet, numeros[i]))
          << Texte(classe) << " " << numeros[i];
    }
  }
  // The school base, table by table: the created rows only, the subject's
  // initial constraints with it (one general, one per class).
  std::set<std::string> attendues = {"TXiMatiere " + std::to_string(matiereCreee) + " ajouté",
                                     "TXiMEF " + std::to_string(mefCree) + " ajouté"};
  auto& contraintes = TableDe<TypeContrainteMatiereClasse>(bases.Ecole(), u"TXiContrainteMatiereClasse");
  TDynArray<uint32_t> numerosContraintes;
  contraintes.GetNumerosArticles(numerosContraintes);
  int32_t nbContraintes = 0;
  for (int32_t i = 0; i < numerosContraintes.Length(); ++i) {
    TypeContrainteMatiereClasse contrainte;
    contraintes.LireArticle(numerosContraintes[i], contrainte);
    if (contrainte.NumeroMatiere1 != matiereCreee) continue;
    EXPECT_EQ(contrainte.NumeroMatiere2, matiereCreee);
    attendues.insert("TXiContrainteMatiereClasse " + std::to_string(numerosContraintes[i]) + " ajouté");
    ++nbContraintes;
  }
  EXPECT_EQ(nbContraintes, static_cast<int32_t>(Table(bases.Ecole(), u"TXiClasse")->NbArticles()) + 1);
  std::set<std::string> autres;
  for (const std::string& ligne : DifferencesBasesEssai::Differences(avant.Base(), bases.Ecole()))
    if (!attendues.erase(ligne)) autres.insert(ligne);
  EXPECT_EQ(attendues, std::set<std::string>{});
  EXPECT_EQ(autres, std::set<std::string>{});
}

}  // namespace ImportateursReferenceTest
