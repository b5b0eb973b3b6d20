#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/HookXi.h"
#include "datacore/NetXi.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/InfosChamps.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "verification/import/ComparateursBases.h"
#include "verification/import/ImportTessarinTable.h"
#include "verification/import/ImportateursAppreciations.h"
#include "verification/import/ImportateursReference.h"
#include "verification/import/TranslateurCle.h"
#include "verification/import/TranslateurReference.h"
#include "verification/import/VlmResultatImportTessarin.h"
#include "verification/import/tests/CarnetDeNotesEssai.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace ImportateursAppreciationsTest {

using namespace CarnetDeNotesEssai;

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }
std::string Texte(const IPtr<IResultat>& AResultat) {
  return AResultat ? Texte(AResultat->GetMessage()) : std::string("(aucun résultat)");
}

template <class T>
TXiClientServeur<T>& TableDe(TBaseXi& ABase, const char16_t* AClasse) {
  return static_cast<TXiClientServeur<T>&>(*Table(ABase, AClasse));
}

template <class T>
T Lire(TXiClientServeur<T>& ATable, uint32_t ANumero) {
  T record;
  ATable.LireArticle(ANumero, record);
  return record;
}

// The first article of the table satisfying the test, 0 when none.
template <class T>
uint32_t Premier(TXiClientServeur<T>& ATable, const std::function<bool(const T&)>& ATest) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i)
    if (ATest(Lire(ATable, numeros[i]))) return numeros[i];
  return 0;
}

// The tables whose numbers differ in the grade book: the reference tables,
// the services and the six tables imported here.
std::vector<Chaine> ClassesRenumerotees() {
  std::vector<Chaine> classes = ClassesTablesImportReference();
  classes.emplace_back(u"TXiService");
  for (const Chaine& classe : ClassesTablesImportAppreciations()) classes.push_back(classe);
  return classes;
}

// The bases of one case. The grade book belongs to ESSAI.PROF, the teacher
// of 6A's personalised support (AP) and principal teacher of 6A, made
// principal teacher of 3A too; his profile lets him enter general
// appreciations and orientation wishes in his grade book, not change the
// other teachers' appreciations. The correspondences of the tables imported
// before these are recorded by ident, as their importers would have.
struct TEssai {
  TCarnetDeNotesEssai Bases{ClassesRenumerotees()};
  TEcoleCourante EcoleCourante{Bases};
  TTranslateurCle Translateur;
  std::unique_ptr<TComparateurBasesImportTessarin> Comparateurs;
  uint32_t ProprietaireCarnet = 0;
  uint32_t Proprietaire = 0;
  // In the grade book: ESSAI.ELEVE's AP appreciation, his first general one,
  // 3A's first pupil's Latin yearly appreciation and his first wish.
  uint32_t AppreciationAP = 0;
  uint32_t AppreciationGenerale = 0;
  uint32_t AppreciationAnnuelle = 0;
  uint32_t Voeu = 0;
  // The school appreciation a case wrote itself beside the grade book's.
  uint32_t TenueEcole = 0;

  TEssai() {
    auto& appreciations = Carnet<TypeAppreciation>(u"TXiAppreciation");
    AppreciationAP = Premier<TypeAppreciation>(
        appreciations, [](const TypeAppreciation& A) { return A.Intitule == u"Aide ses camarades avec patience."; });
    const TypeAppreciation ap = Lire(appreciations, AppreciationAP);
    AppreciationGenerale = Premier<TypeAppreciation>(appreciations, [&](const TypeAppreciation& A) {
      return A.NumeroEleve == ap.NumeroEleve && A.NumeroService == 0 && A.Rang == 1;
    });
    ProprietaireCarnet = Lire(Carnet<TypeService>(u"TXiService"), ap.NumeroService).NumeroProfesseur;
    Proprietaire = EcoleDe(u"TXiProfesseur", ProprietaireCarnet);
    DonnerProprietaire(Table(Bases.Carnet(), u"TXiProfesseur")->GetIdentDeNumero(ProprietaireCarnet));
    AppreciationAnnuelle = Premier<TypeAppreciationAnnuelle>(
        Carnet<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle"),
        [](const TypeAppreciationAnnuelle& A) { return A.Libelle == u"Bonne maîtrise des déclinaisons."; });
    Voeu = Premier<TypeOrientationEleve>(
        Carnet<TypeOrientationEleve>(u"TXiOrientationEleve"),
        [](const TypeOrientationEleve& A) { return A.Commentaire == u"Si possible près du domicile"; });
    Droits([](TypeAutorisationProfesseur& A) {
      A.AutTessarin.AutProfPrincipal.SaisieAppGenerale = true;
      A.AutTessarin.AutProfPrincipal.SaisieOrientation = true;
      A.AutInternet.AutProfPrincipal.ModifAppAutresProfs = false;
    });
    auto& classes = Ecole<TypeClasse>(u"TXiClasse");
    Changer<TypeClasse>(classes, Premier<TypeClasse>(classes, [](const TypeClasse& A) { return A.Nom == u"3A"; }),
                        [&](TypeClasse& A) { A.NumeroProfPrincipal2 = Proprietaire; });
    for (const char16_t* classe : {u"TXiEleve", u"TXiProfesseur", u"TXiClasse", u"TXiService", u"TXiPeriodeNotation",
                                   u"TXiMatiere", u"TXiMetaMatiere", u"TXiNiveau", u"TXiOrientation", u"TXiSpecialite",
                                   u"TXiEtablissement", u"TXiOption", u"TXiZone"})
      CorrespondancesParIdent(classe);
    // No correspondence given to the comparators: they match the classes
    // and teachers by their keys, whatever their constraint rows.
    Comparateurs = TComparateurBasesImportTessarin::Creer(&Bases.Carnet(), &Bases.Ecole());
  }

  template <class T>
  TXiClientServeur<T>& Ecole(const char16_t* AClasse) {
    return TableDe<T>(Bases.Ecole(), AClasse);
  }
  template <class T>
  TXiClientServeur<T>& Carnet(const char16_t* AClasse) {
    return TableDe<T>(Bases.Carnet(), AClasse);
  }
  // The school article of the grade-book article's ident.
  uint32_t EcoleDe(const char16_t* AClasse, uint32_t ANumeroCarnet) {
    return NumeroDeMemeIdent(*Table(Bases.Ecole(), AClasse), *Table(Bases.Carnet(), AClasse), ANumeroCarnet);
  }
  void CorrespondancesParIdent(const char16_t* AClasse) {
    TXiClientServeur_& carnet = *Table(Bases.Carnet(), AClasse);
    TDynArray<uint32_t> numeros;
    carnet.GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i)
      if (const uint32_t numero = EcoleDe(AClasse, numeros[i]))
        Translateur.AjouterCorrespondance(AClasse, numeros[i], numero);
  }
  void DonnerProprietaire(uint32_t AIdent) {
    Bases.Carnet().ParametresPropriete()->SetIdentProfesseurProprietaire(AIdent);
  }
  // The owner's permissions in the school base.
  void Droits(const std::function<void(TypeAutorisationProfesseur&)>& AChangement) {
    const uint32_t profil = Lire(Ecole<TypeProfesseur>(u"TXiProfesseur"), Proprietaire).NumeroAutorisation;
    ASSERT_NE(profil, 0U);
    Changer<TypeAutorisationProfesseur>(Ecole<TypeAutorisationProfesseur>(u"TXiAutorisationProfesseur"), profil,
                                        AChangement);
  }

  std::unique_ptr<TImportTessarinTable> Importateur(const Chaine& AClasse) {
    std::unique_ptr<TImportTessarinTable> importateur(
        CreerImportateurAppreciations(AClasse, NetXi(Bases.Ecole(), AClasse), Comparateurs.get()));
    if (!importateur) throw Exception(u"Pas d'importateur pour " + AClasse);
    return importateur;
  }
  // The grade-book article handed to its table's importer, as the import
  // hands it.
  IPtr<IResultat> Importer(const Chaine& AClasse, uint32_t ANumeroCarnet) {
    return ImporterArticle(*Importateur(AClasse), Bases.Carnet(), AClasse, ANumeroCarnet, Translateur);
  }
  // A deleted grade-book article, of the kept record ARecord.
  IPtr<IResultat> Supprimer(const Chaine& AClasse, const void* ARecord) {
    return SupprimerArticle(*Importateur(AClasse), Bases.Carnet(), AClasse, ARecord);
  }
  uint32_t Correspondance(const Chaine& AClasse, uint32_t ANumeroCarnet) const {
    return CorrespondanceDe(Translateur, AClasse, ANumeroCarnet);
  }
};

// A result that is no error and carries that message.
void AttendreMessage(const IPtr<IResultat>& AResultat, const std::string& AMessage) {
  ASSERT_TRUE(AResultat);
  EXPECT_FALSE(AResultat->EstErreur());
  EXPECT_NE(dynamic_cast<TVlmResultatImportTessarin*>(AResultat.get()), nullptr);
  EXPECT_EQ(Texte(AResultat->GetMessage()), AMessage);
}

// A result that is no error, of a message that begins with ADebut: what
// the import did not take, and why.
void AttendreAlerte(const IPtr<IResultat>& AResultat, const std::string& ADebut) {
  ASSERT_TRUE(AResultat);
  EXPECT_FALSE(AResultat->EstErreur());
  EXPECT_NE(dynamic_cast<TVlmResultatImportTessarin*>(AResultat.get()), nullptr);
  EXPECT_EQ(Texte(AResultat->GetMessage()).rfind(ADebut, 0), 0u) << Texte(AResultat->GetMessage());
}

void AttendreErreur(const IPtr<IResultat>& AResultat, const std::string& AMessage) {
  ASSERT_TRUE(AResultat);
  EXPECT_TRUE(AResultat->EstErreur());
  EXPECT_EQ(Texte(AResultat->GetMessage()), AMessage);
}

// One case: prepares the bases and answers the grade-book article (to
// import) or fills the kept record (to delete); then checks the outcome.
struct Cas {
  const char* nom;
  const char16_t* classe;
  std::function<uint32_t(TEssai&)> preparer;
  std::function<void(TEssai&, uint32_t, const IPtr<IResultat>&)> verifier;
};

// ---- Helpers of the cases

TXiAppreciation& Appreciations(TBaseXi& ABase) {
  return static_cast<TXiAppreciation&>(*Table(ABase, u"TXiAppreciation"));
}

uint32_t NumeroDeCle(TXiAppreciation& ATable, const TypeAppreciation& ACle) {
  return ATable.NumeroAppreciation(ACle.NumeroEleve, ACle.NumeroClasse, ACle.NumeroService,
                                   ACle.NumeroPeriodeNotation, ACle.Rang);
}

// The grade-book appreciation's references turned into the school's (a
// reference left empty stays so); false when one has no school counterpart.
bool TraduireVersEcole(TEssai& E, TypeAppreciation& AAppreciation) {
  const auto traduire = [&](const char16_t* AClasse, uint32_t& ANumero) {
    return ANumero == 0 || E.Translateur.Traduire(AClasse, ANumero);
  };
  const bool eleve = traduire(u"TXiEleve", AAppreciation.NumeroEleve);
  const bool classe = traduire(u"TXiClasse", AAppreciation.NumeroClasse);
  const bool service = traduire(u"TXiService", AAppreciation.NumeroService);
  const bool periode = traduire(u"TXiPeriodeNotation", AAppreciation.NumeroPeriodeNotation);
  return eleve && classe && service && periode;
}

// The school appreciation of that grade-book key, 0 when none.
uint32_t AppreciationEcoleDe(TEssai& E, TypeAppreciation ACle) {
  return TraduireVersEcole(E, ACle) ? NumeroDeCle(Appreciations(E.Bases.Ecole()), ACle) : 0;
}

// The school appreciation of the grade-book one's key (translated), 0 when none.
uint32_t AppreciationEcoleDeCle(TEssai& E, uint32_t ANumeroCarnet) {
  return AppreciationEcoleDe(E, Lire(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), ANumeroCarnet));
}

// A new grade-book appreciation made from ESSAI.ELEVE's AP one, new to
// both bases whatever the generated school wrote under its key (which
// every pupil marked in a service has): a row of that key is first taken
// out of the grade book and out of the school.
uint32_t NouvelleAppreciation(TEssai& E, const std::function<void(TypeAppreciation&)>& AChangement) {
  TXiAppreciation& carnet = Appreciations(E.Bases.Carnet());
  TypeAppreciation appreciation = Lire<TypeAppreciation>(carnet, E.AppreciationAP);
  AChangement(appreciation);
  if (const uint32_t tenue = NumeroDeCle(carnet, appreciation)) Retirer(carnet, tenue);
  if (const uint32_t tenue = AppreciationEcoleDe(E, appreciation)) Retirer(Appreciations(E.Bases.Ecole()), tenue);
  return Ajouter(carnet, &appreciation);
}

// The school's copy of the grade-book appreciation ANumeroCarnet (its
// references translated, then AChangement), as the school held it before
// the grade book was taken; its school number.
uint32_t CopieDansLEcole(TEssai& E, uint32_t ANumeroCarnet, const std::function<void(TypeAppreciation&)>& AChangement) {
  TypeAppreciation ecole = Lire(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), ANumeroCarnet);
  if (!TraduireVersEcole(E, ecole)) throw Exception(u"Appréciation du carnet sans pendant dans l'école");
  AChangement(ecole);
  return Ajouter(E.Ecole<TypeAppreciation>(u"TXiAppreciation"), &ecole);
}

void ChangerIntitule(TEssai& E, uint32_t ANumeroCarnet, const Chaine& AIntitule) {
  Changer<TypeAppreciation>(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), ANumeroCarnet,
                            [&](TypeAppreciation& A) { A.Intitule = AIntitule; });
}

std::string IntituleEcole(TEssai& E, uint32_t ANumeroCarnet) {
  const uint32_t numero = E.EcoleDe(u"TXiAppreciation", ANumeroCarnet);
  return numero == 0 ? std::string("(absente)")
                     : Texte(Lire(E.Ecole<TypeAppreciation>(u"TXiAppreciation"), numero).Intitule);
}

// The appreciations of that period are closed for 6A in the school.
void CloturerAppreciations(TEssai& E) {
  const TypeAppreciation ap = Lire(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), E.AppreciationAP);
  uint32_t classe = ap.NumeroClasse;
  uint32_t periode = ap.NumeroPeriodeNotation;
  E.Translateur.Traduire(u"TXiClasse", classe);
  E.Translateur.Traduire(u"TXiPeriodeNotation", periode);
  auto& liens = E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse");
  const uint32_t lien =
      Premier<TypeRelationPeriodeNotationClasse>(liens, [&](const TypeRelationPeriodeNotationClasse& A) {
        return A.NumeroClasse == classe && A.NumeroPeriodeNotation == periode;
      });
  ASSERT_NE(lien, 0U);
  Changer<TypeRelationPeriodeNotationClasse>(liens, lien,
                                             [](TypeRelationPeriodeNotationClasse& A) { A.AppCloturee = true; });
}

// A grade-book service of 6A that the owner does not teach.
uint32_t ServiceDUnAutre(TEssai& E) {
  const TypeAppreciation ap = Lire(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), E.AppreciationAP);
  return Premier<TypeService>(E.Carnet<TypeService>(u"TXiService"), [&](const TypeService& A) {
    return A.NumeroClasse == ap.NumeroClasse && A.NumeroProfesseur != 0 && A.NumeroProfesseur != E.ProprietaireCarnet &&
           A.GenreService == GS_Matiere;
  });
}

// ESSAI.ELEVE's appreciation of a service of another teacher, held by the
// school (the case's own rows, whatever the generated school wrote there)
// and reworded in the grade book; its grade-book number.
uint32_t AppreciationTenueChangee(TEssai& E) {
  const uint32_t service = ServiceDUnAutre(E);
  const uint32_t numero = NouvelleAppreciation(E, [&](TypeAppreciation& A) {
    A.NumeroService = service;
    A.Intitule = u"Texte réécrit dans le carnet.";
  });
  E.TenueEcole = CopieDansLEcole(E, numero, [](TypeAppreciation& A) { A.Intitule = u"Texte de l'établissement."; });
  return numero;
}

uint32_t NombreEcole(TEssai& E, const char16_t* AClasse) { return Table(E.Bases.Ecole(), AClasse)->NbArticles(); }

// ---- Appreciations

uint32_t EvolutionAbsente(TEssai& E, TypeEvolution AEvolution) {
  return NouvelleAppreciation(E, [&](TypeAppreciation& A) {
    A.Rang = 8;
    A.Intitule = Chaine();
    A.Evolution = AEvolution;
  });
}

void EvolutionCreee(TEssai& E, uint32_t ANumero, const IPtr<IResultat>& AResultat, TypeEvolution AEvolution) {
  EXPECT_FALSE(AResultat) << Texte(AResultat);
  const uint32_t creee = AppreciationEcoleDeCle(E, ANumero);
  ASSERT_NE(creee, 0U);
  EXPECT_EQ(E.Correspondance(u"TXiAppreciation", ANumero), creee);
  const TypeAppreciation appreciation = Lire(E.Ecole<TypeAppreciation>(u"TXiAppreciation"), creee);
  EXPECT_EQ(appreciation.Evolution, AEvolution);
  EXPECT_EQ(Texte(appreciation.Intitule), "");
}

const std::vector<Cas>& CasImportAppreciation() {
  static const std::vector<Cas> cas = {
      {"texte change d'une appreciation du service du proprietaire", u"TXiAppreciation",
       [](TEssai& E) {
         ChangerIntitule(E, E.AppreciationAP, u"Aide volontiers ses camarades.");
         return E.AppreciationAP;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(IntituleEcole(E, N), "Aide volontiers ses camarades.");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), E.EcoleDe(u"TXiAppreciation", N));
         EXPECT_NE(E.EcoleDe(u"TXiAppreciation", N), N);
       }},
      {"appreciation d'un autre rang creee", u"TXiAppreciation",
       [](TEssai& E) {
         return NouvelleAppreciation(E, [](TypeAppreciation& A) {
           A.Rang = 2;
           A.Intitule = u"Doit approfondir.";
         });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         const uint32_t creee = AppreciationEcoleDeCle(E, N);
         ASSERT_NE(creee, 0U);
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), creee);
         EXPECT_EQ(Texte(Lire(E.Ecole<TypeAppreciation>(u"TXiAppreciation"), creee).Intitule), "Doit approfondir.");
       }},
      {"evolution absente creee avec +", u"TXiAppreciation",
       [](TEssai& E) { return EvolutionAbsente(E, TypeEvolution::Hausse); },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) { EvolutionCreee(E, N, R, TypeEvolution::Hausse); }},
      {"evolution absente creee avec =", u"TXiAppreciation",
       [](TEssai& E) { return EvolutionAbsente(E, TypeEvolution::sTable); },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) { EvolutionCreee(E, N, R, TypeEvolution::sTable); }},
      {"evolution absente creee avec -", u"TXiAppreciation",
       [](TEssai& E) { return EvolutionAbsente(E, TypeEvolution::Baisse); },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) { EvolutionCreee(E, N, R, TypeEvolution::Baisse); }},
      {"evolution presente: seule l'evolution change", u"TXiAppreciation",
       [](TEssai& E) {
         const uint32_t numero = NouvelleAppreciation(E, [](TypeAppreciation& A) {
           A.Rang = 8;
           A.Intitule = u"texte du carnet";
           A.Evolution = TypeEvolution::Baisse;
         });
         CopieDansLEcole(E, numero, [](TypeAppreciation& A) {
           A.Intitule = u"texte de l'école";
           A.Evolution = TypeEvolution::Hausse;
         });
         return numero;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         const uint32_t trouvee = AppreciationEcoleDeCle(E, N);
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), trouvee);
         const TypeAppreciation appreciation = Lire(E.Ecole<TypeAppreciation>(u"TXiAppreciation"), trouvee);
         EXPECT_EQ(appreciation.Evolution, TypeEvolution::Baisse);
         EXPECT_EQ(Texte(appreciation.Intitule), "texte de l'école");
       }},
      {"generale sans SaisieAppGenerale du carnet: ignoree et signalee", u"TXiAppreciation",
       [](TEssai& E) {
         E.Droits([](TypeAutorisationProfesseur& A) {
           A.AutTessarin.AutProfPrincipal.SaisieAppGenerale = false;
           // The permissions of the web and of the teacher mode do not count.
           A.AutInternet.AutProfPrincipal.SaisieAppGenerale = true;
           A.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale = true;
         });
         ChangerIntitule(E, E.AppreciationGenerale, u"Texte du carnet.");
         return E.AppreciationGenerale;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Appréciation non importée (saisie non permise au propriétaire du carnet). Table TXiAppreciation, article [");
         EXPECT_EQ(IntituleEcole(E, N), "Élève assidu et ponctuel.");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), 0U);
       }},
      {"generale sans SaisieAppGenerale du carnet, telle que l'ecole l'a: rien a signaler", u"TXiAppreciation",
       [](TEssai& E) {
         E.Droits([](TypeAutorisationProfesseur& A) { A.AutTessarin.AutProfPrincipal.SaisieAppGenerale = false; });
         return E.AppreciationGenerale;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(IntituleEcole(E, N), "Élève assidu et ponctuel.");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), 0U);
       }},
      {"generale avec SaisieAppGenerale du carnet: importee", u"TXiAppreciation",
       [](TEssai& E) {
         ChangerIntitule(E, E.AppreciationGenerale, u"Texte du carnet.");
         return E.AppreciationGenerale;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(IntituleEcole(E, N), "Texte du carnet.");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), E.EcoleDe(u"TXiAppreciation", N));
       }},
      {"periode aux appreciations cloturees pour la classe: ignoree et signalee", u"TXiAppreciation",
       [](TEssai& E) {
         CloturerAppreciations(E);
         ChangerIntitule(E, E.AppreciationAP, u"Trop tard.");
         return E.AppreciationAP;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Appréciation non importée (appréciations closes pour la classe sur cette période). Table TXiAppreciation, article [");
         EXPECT_EQ(IntituleEcole(E, N), "Aide ses camarades avec patience.");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), 0U);
       }},
      {"service d'un autre professeur sans ModifAppAutresProfs: ignoree et signalee", u"TXiAppreciation",
       [](TEssai& E) {
         const uint32_t service = ServiceDUnAutre(E);
         return NouvelleAppreciation(E, [&](TypeAppreciation& A) { A.NumeroService = service; });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Appréciation non importée (saisie non permise au propriétaire du carnet). Table TXiAppreciation, article [");
         EXPECT_EQ(AppreciationEcoleDeCle(E, N), 0U);
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), 0U);
       }},
      {"service d'un autre professeur avec ModifAppAutresProfs: creee", u"TXiAppreciation",
       [](TEssai& E) {
         E.Droits([](TypeAutorisationProfesseur& A) { A.AutInternet.AutProfPrincipal.ModifAppAutresProfs = true; });
         const uint32_t service = ServiceDUnAutre(E);
         return NouvelleAppreciation(E, [&](TypeAppreciation& A) { A.NumeroService = service; });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_NE(AppreciationEcoleDeCle(E, N), 0U);
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), AppreciationEcoleDeCle(E, N));
       }},
      {"service d'un autre professeur sans ModifAppAutresProfs, tenue par l'ecole et changee: ignoree et signalee",
       u"TXiAppreciation", [](TEssai& E) { return AppreciationTenueChangee(E); },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Appréciation non importée (saisie non permise au propriétaire du carnet). Table TXiAppreciation, article [");
         ASSERT_EQ(AppreciationEcoleDeCle(E, N), E.TenueEcole);
         EXPECT_EQ(Texte(Lire(E.Ecole<TypeAppreciation>(u"TXiAppreciation"), E.TenueEcole).Intitule),
                   "Texte de l'établissement.");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), 0U);
       }},
      {"service d'un autre professeur avec ModifAppAutresProfs, tenue par l'ecole: modifiee, pas ajoutee",
       u"TXiAppreciation",
       [](TEssai& E) {
         E.Droits([](TypeAutorisationProfesseur& A) { A.AutInternet.AutProfPrincipal.ModifAppAutresProfs = true; });
         return AppreciationTenueChangee(E);
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         // The school's row itself took the grade book's text.
         ASSERT_EQ(AppreciationEcoleDeCle(E, N), E.TenueEcole);
         EXPECT_EQ(Texte(Lire(E.Ecole<TypeAppreciation>(u"TXiAppreciation"), E.TenueEcole).Intitule),
                   "Texte réécrit dans le carnet.");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), E.TenueEcole);
       }},
      {"periode d'un autre genre que la classe: alerte, creee quand meme", u"TXiAppreciation",
       [](TEssai& E) {
         // A school period that does not fit 6A's quarterly marking (a
         // semester), through the grade-book period of its ident.
         auto& periodes = E.Ecole<TypePeriodeNotation>(u"TXiPeriodeNotation");
         TDynArray<uint32_t> numeros;
         periodes.GetNumerosArticles(numeros);
         uint32_t periode = 0;
         for (int32_t i = 0; i < numeros.Length() && periode == 0; ++i)
           if (!TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation::Trimestrielle,
                                                                                  numeros[i]))
             periode = numeros[i];
         const uint32_t periodeCarnet =
             NumeroDeMemeIdent(*Table(E.Bases.Carnet(), u"TXiPeriodeNotation"), periodes, periode);
         return NouvelleAppreciation(E, [&](TypeAppreciation& A) {
           A.NumeroPeriodeNotation = periodeCarnet;
           A.Intitule = u"Hors période.";
         });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         const uint32_t creee = AppreciationEcoleDeCle(E, N);
         ASSERT_NE(creee, 0U);
         const uint32_t periode = Lire(E.Ecole<TypeAppreciation>(u"TXiAppreciation"), creee).NumeroPeriodeNotation;
         AttendreMessage(R,
                         "Alerte : Incohérence des genres notations de la classe pour l'appréciation : GenreNotation "
                         "Trimestrielle, NumeroPeriode = " +
                             std::to_string(periode));
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), creee);
       }},
      {"carnet sans proprietaire: l'erreur de la recherche", u"TXiAppreciation",
       [](TEssai& E) {
         E.DonnerProprietaire(0);
         ChangerIntitule(E, E.AppreciationAP, u"Sans propriétaire.");
         return E.AppreciationAP;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreErreur(R, "Professeur propriétaire non trouvé dans la base Tessarin");
         EXPECT_EQ(IntituleEcole(E, N), "Aide ses camarades avec patience.");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciation", N), 0U);
       }},
  };
  return cas;
}

// ---- Deletions of appreciations (the kept record: the grade book's own)

const std::vector<Cas>& CasSuppressionAppreciation() {
  static const std::vector<Cas> cas = {
      {"appreciation supprimee", u"TXiAppreciation", [](TEssai& E) { return E.AppreciationAP; },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(IntituleEcole(E, N), "(absente)");
       }},
      {"appreciation absente de l'ecole: message", u"TXiAppreciation",
       [](TEssai& E) { return NouvelleAppreciation(E, [](TypeAppreciation& A) { A.Rang = 5; }); },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         const TypeAppreciation carnet = Lire(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), N);
         AttendreMessage(R, "Article à supprimer non trouvé. Table TXiAppreciation, article [NumeroEleve = " +
                                std::to_string(E.EcoleDe(u"TXiEleve", carnet.NumeroEleve)) +
                                ", NumeroClasse = " + std::to_string(E.EcoleDe(u"TXiClasse", carnet.NumeroClasse)) +
                                ", NumeroService = " + std::to_string(E.EcoleDe(u"TXiService", carnet.NumeroService)) +
                                ", NumeroPeriode = " +
                                std::to_string(E.EcoleDe(u"TXiPeriodeNotation", carnet.NumeroPeriodeNotation)) +
                                ", Rang = 5]");
       }},
      {"generale sans SaisieAppGenerale du carnet: gardee et signalee", u"TXiAppreciation",
       [](TEssai& E) {
         E.Droits([](TypeAutorisationProfesseur& A) { A.AutTessarin.AutProfPrincipal.SaisieAppGenerale = false; });
         return E.AppreciationGenerale;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Appréciation non supprimée (saisie non permise au propriétaire du carnet). Table TXiAppreciation, article [");
         EXPECT_EQ(IntituleEcole(E, N), "Élève assidu et ponctuel.");
       }},
      {"generale avec SaisieAppGenerale du carnet: supprimee", u"TXiAppreciation",
       [](TEssai& E) { return E.AppreciationGenerale; },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(IntituleEcole(E, N), "(absente)");
       }},
      {"periode aux appreciations cloturees: gardee et signalee", u"TXiAppreciation",
       [](TEssai& E) {
         CloturerAppreciations(E);
         return E.AppreciationAP;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Appréciation non supprimée (appréciations closes pour la classe sur cette période). Table TXiAppreciation, article [");
         EXPECT_EQ(IntituleEcole(E, N), "Aide ses camarades avec patience.");
       }},
      {"service du carnet inconnu de l'ecole: l'appreciation generale n'est pas prise pour elle", u"TXiAppreciation",
       [](TEssai& E) {
         // The kept record names a service the school cannot match: looked
         // up with no service, it would be ESSAI.ELEVE's general appreciation.
         return NouvelleAppreciation(E, [&](TypeAppreciation& A) {
           A = Lire(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), E.AppreciationGenerale);
           A.NumeroService = 999999;
         });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         ASSERT_TRUE(R);
         EXPECT_FALSE(R->EstErreur());
         EXPECT_NE(Texte(R).find("Article à supprimer non trouvé. Table TXiAppreciation"), std::string::npos);
         EXPECT_NE(Texte(R).find("NumeroService = 0"), std::string::npos);
         EXPECT_EQ(IntituleEcole(E, E.AppreciationGenerale), "Élève assidu et ponctuel.");
         EXPECT_EQ(Lire(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), N).NumeroService, 999999U);
       }},
  };
  return cas;
}

// ---- Yearly appreciations

uint32_t NouvelleAppreciationAnnuelle(TEssai& E, const std::function<void(TypeAppreciationAnnuelle&)>& AChangement) {
  auto& table = E.Carnet<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle");
  TypeAppreciationAnnuelle appreciation = Lire(table, E.AppreciationAnnuelle);
  AChangement(appreciation);
  return Ajouter(table, &appreciation);
}

uint32_t AppreciationAnnuelleEcoleDeCle(TEssai& E, uint32_t ANumeroCarnet) {
  TypeAppreciationAnnuelle cle = Lire(E.Carnet<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle"), ANumeroCarnet);
  E.Translateur.Traduire(u"TXiEleve", cle.NumeroEleve);
  E.Translateur.Traduire(u"TXiNiveau", cle.NumeroNiveau);
  E.Translateur.Traduire(u"TXiMetaMatiere", cle.NumeroMetaMatiere);
  E.Translateur.Traduire(u"TXiService", cle.NumeroService);
  return static_cast<TXiAppreciationAnnuelle&>(*Table(E.Bases.Ecole(), u"TXiAppreciationAnnuelle"))
      .NumeroAppreciationAnnuelle(cle.NumeroEleve, cle.NumeroNiveau, cle.NumeroMetaMatiere, cle.NumeroService);
}

// A level of the school's own, at another number in each base, and a yearly
// appreciation of 3A's first pupil at that level in both.
uint32_t AppreciationAuNiveauDeLEcole(TEssai& E, const Chaine& ALibelleCarnet) {
  AjouterDepuisDefauts<TypeNiveau>(E.Ecole<TypeNiveau>(u"TXiNiveau"),
                                   [](TypeNiveau& A) { A.Libelle = u"Niveau intercalé"; });
  const uint32_t niveauEcole = AjouterDepuisDefauts<TypeNiveau>(
      E.Ecole<TypeNiveau>(u"TXiNiveau"), [](TypeNiveau& A) { A.Libelle = u"3ème prépa-métiers"; });
  const uint32_t niveauCarnet = AjouterDepuisDefauts<TypeNiveau>(E.Carnet<TypeNiveau>(u"TXiNiveau"),
                                                                 [&](TypeNiveau& A) { A.Libelle = ALibelleCarnet; });
  EXPECT_NE(niveauEcole, niveauCarnet);
  TypeAppreciationAnnuelle ecole = Lire(E.Ecole<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle"),
                                        E.EcoleDe(u"TXiAppreciationAnnuelle", E.AppreciationAnnuelle));
  ecole.NumeroNiveau = niveauEcole;
  Ajouter(E.Ecole<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle"), &ecole);
  return NouvelleAppreciationAnnuelle(E, [&](TypeAppreciationAnnuelle& A) { A.NumeroNiveau = niveauCarnet; });
}

const std::vector<Cas>& CasAppreciationAnnuelle() {
  static const std::vector<Cas> cas = {
      {"import: libelle et priorite du carnet", u"TXiAppreciationAnnuelle",
       [](TEssai& E) {
         Changer<TypeAppreciationAnnuelle>(E.Carnet<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle"),
                                           E.AppreciationAnnuelle, [](TypeAppreciationAnnuelle& A) {
                                             A.Libelle = u"Très bonne maîtrise.";
                                             A.Prioritaire = true;
                                           });
         return E.AppreciationAnnuelle;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         const uint32_t ecole = E.EcoleDe(u"TXiAppreciationAnnuelle", N);
         EXPECT_EQ(E.Correspondance(u"TXiAppreciationAnnuelle", N), ecole);
         const auto lue = Lire(E.Ecole<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle"), ecole);
         EXPECT_EQ(Texte(lue.Libelle), "Très bonne maîtrise.");
         EXPECT_TRUE(lue.Prioritaire);
       }},
      {"import: nouvelle creee", u"TXiAppreciationAnnuelle",
       [](TEssai& E) {
         const uint32_t metaMatiere = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Carnet(), u"TXiMetaMatiere"));
         return NouvelleAppreciationAnnuelle(E, [&](TypeAppreciationAnnuelle& A) {
           A.NumeroMetaMatiere = metaMatiere;
           A.Libelle = u"Année encourageante.";
         });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         const uint32_t creee = AppreciationAnnuelleEcoleDeCle(E, N);
         ASSERT_NE(creee, 0U);
         EXPECT_EQ(E.Correspondance(u"TXiAppreciationAnnuelle", N), creee);
         EXPECT_EQ(Texte(Lire(E.Ecole<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle"), creee).Libelle),
                   "Année encourageante.");
       }},
      {"import: eleve absent de l'ecole, signale", u"TXiAppreciationAnnuelle",
       [](TEssai& E) {
         const uint32_t nouveau = AjouterDepuisDefauts<TypeEleve>(E.Carnet<TypeEleve>(u"TXiEleve"), [](TypeEleve& A) {
           A.Nom = u"Inconnu-De-L'Ecole";
           A.Prenom = u"Paul";
         });
         return NouvelleAppreciationAnnuelle(E, [&](TypeAppreciationAnnuelle& A) { A.NumeroEleve = nouveau; });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Appréciation annuelle non importée (élève absent de la base). Table TXiAppreciationAnnuelle, article [");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciationAnnuelle", N), 0U);
         EXPECT_EQ(NombreEcole(E, u"TXiAppreciationAnnuelle"),
                   Table(E.Bases.Carnet(), u"TXiAppreciationAnnuelle")->NbArticles() - 1);
       }},
      {"import: service d'un autre professeur sans droit, signale", u"TXiAppreciationAnnuelle",
       [](TEssai& E) {
         const uint32_t service = ServiceDUnAutre(E);
         return NouvelleAppreciationAnnuelle(E, [&](TypeAppreciationAnnuelle& A) { A.NumeroService = service; });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Appréciation annuelle non importée (saisie non permise au propriétaire du carnet). Table TXiAppreciationAnnuelle, article [");
         EXPECT_EQ(E.Correspondance(u"TXiAppreciationAnnuelle", N), 0U);
         EXPECT_EQ(AppreciationAnnuelleEcoleDeCle(E, N), 0U);
       }},
  };
  return cas;
}

const std::vector<Cas>& CasSuppressionAppreciationAnnuelle() {
  static const std::vector<Cas> cas = {
      {"supprimee, son niveau d'un autre numero dans le carnet", u"TXiAppreciationAnnuelle",
       [](TEssai& E) {
         const uint32_t niveau =
             Lire(E.Carnet<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle"), E.AppreciationAnnuelle).NumeroNiveau;
         EXPECT_NE(E.EcoleDe(u"TXiNiveau", niveau), niveau);
         return E.AppreciationAnnuelle;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(E.EcoleDe(u"TXiAppreciationAnnuelle", N), 0U);
       }},
      // Not one of the seven built-in levels: its position among them says
      // nothing; its label, in capitals and without accents, finds it.
      {"supprimee a un niveau de l'ecole hors des niveaux predefinis", u"TXiAppreciationAnnuelle",
       [](TEssai& E) { return AppreciationAuNiveauDeLEcole(E, u"3EME PREPA-METIERS"); },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(NombreEcole(E, u"TXiAppreciationAnnuelle"),
                   Table(E.Bases.Carnet(), u"TXiAppreciationAnnuelle")->NbArticles() - 1);
         // The one at the built-in level stays.
         EXPECT_NE(E.EcoleDe(u"TXiAppreciationAnnuelle", E.AppreciationAnnuelle), 0U);
       }},
      {"niveau d'un autre libelle: message", u"TXiAppreciationAnnuelle",
       [](TEssai& E) { return AppreciationAuNiveauDeLEcole(E, u"Niveau intercalé bis"); },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         ASSERT_TRUE(R);
         EXPECT_FALSE(R->EstErreur());
         EXPECT_NE(
             Texte(R).find("Article à supprimer non trouvé. Table TXiAppreciationAnnuelle, article [NumeroEleve = "),
             std::string::npos);
         EXPECT_NE(Texte(R).find("NumeroNiveau = 0,"), std::string::npos);
         EXPECT_EQ(NombreEcole(E, u"TXiAppreciationAnnuelle"),
                   Table(E.Bases.Carnet(), u"TXiAppreciationAnnuelle")->NbArticles());
       }},
      {"absente de l'ecole: message des valeurs retrouvees", u"TXiAppreciationAnnuelle",
       [](TEssai& E) {
         const uint32_t metaMatiere = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Carnet(), u"TXiMetaMatiere"));
         return NouvelleAppreciationAnnuelle(E,
                                             [&](TypeAppreciationAnnuelle& A) { A.NumeroMetaMatiere = metaMatiere; });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         const auto carnet = Lire(E.Carnet<TypeAppreciationAnnuelle>(u"TXiAppreciationAnnuelle"), N);
         AttendreMessage(
             R, "Article à supprimer non trouvé. Table TXiAppreciationAnnuelle, article [NumeroEleve = " +
                    std::to_string(E.EcoleDe(u"TXiEleve", carnet.NumeroEleve)) +
                    ", NumeroNiveau = " + std::to_string(E.EcoleDe(u"TXiNiveau", carnet.NumeroNiveau)) +
                    ", NumeroMetaMatiere = " + std::to_string(E.EcoleDe(u"TXiMetaMatiere", carnet.NumeroMetaMatiere)) +
                    ", NumeroService = " + std::to_string(E.EcoleDe(u"TXiService", carnet.NumeroService)) + "]");
       }},
  };
  return cas;
}

// ---- Ready-made appreciations and their families

// ESSAI.PROF's family "Conduite" and its appreciation "Très bien travaillé"
// in both bases, the family's correspondence recorded by its importer.
struct TBanque {
  uint32_t FamilleCarnet = 0;
  uint32_t AppreciationCarnet = 0;
};

TBanque Banque(TEssai& E) {
  TBanque banque;
  const uint32_t proprietaire = E.Proprietaire;
  const uint32_t proprietaireCarnet = E.ProprietaireCarnet;
  const uint32_t familleEcole = AjouterDepuisDefauts<TypeFamilleGenerique>(
      E.Ecole<TypeFamilleGenerique>(u"TXiFamilleGenerique"), [&](TypeFamilleGenerique& A) {
        A.Genre = TypeGenreFamilleGenerique::Comportement;
        A.Libelle = u"Conduite";
        A.NumeroProfesseur = proprietaire;
      });
  AjouterDepuisDefauts<TypeAppreciationGenerique>(E.Ecole<TypeAppreciationGenerique>(u"TXiAppreciationGenerique"),
                                                  [&](TypeAppreciationGenerique& A) {
                                                    A.NumeroFamilleGenerique = familleEcole;
                                                    A.Libelle = u"Très bien travaillé";
                                                    A.NumeroProfesseur = proprietaire;
                                                  });
  // A number the school's family does not have.
  AjouterDepuisDefauts<TypeFamilleGenerique>(E.Carnet<TypeFamilleGenerique>(u"TXiFamilleGenerique"),
                                             [&](TypeFamilleGenerique& A) { A.Libelle = u"Brouillon"; });
  banque.FamilleCarnet = AjouterDepuisDefauts<TypeFamilleGenerique>(
      E.Carnet<TypeFamilleGenerique>(u"TXiFamilleGenerique"), [&](TypeFamilleGenerique& A) {
        A.Genre = TypeGenreFamilleGenerique::Comportement;
        A.Libelle = u"Conduite";
        A.NumeroProfesseur = proprietaireCarnet;
      });
  EXPECT_NE(banque.FamilleCarnet, familleEcole);
  banque.AppreciationCarnet = AjouterDepuisDefauts<TypeAppreciationGenerique>(
      E.Carnet<TypeAppreciationGenerique>(u"TXiAppreciationGenerique"), [&](TypeAppreciationGenerique& A) {
        A.NumeroFamilleGenerique = banque.FamilleCarnet;
        A.Libelle = u"Très bien travaillé";
        A.NumeroProfesseur = proprietaireCarnet;
      });
  EXPECT_FALSE(E.Importer(u"TXiFamilleGenerique", banque.FamilleCarnet));
  EXPECT_EQ(E.Correspondance(u"TXiFamilleGenerique", banque.FamilleCarnet), familleEcole);
  return banque;
}

uint32_t FamilleEcole(TEssai& E, const Chaine& ALibelle, uint32_t AProfesseur) {
  return Premier<TypeFamilleGenerique>(
      E.Ecole<TypeFamilleGenerique>(u"TXiFamilleGenerique"),
      [&](const TypeFamilleGenerique& A) { return A.Libelle == ALibelle && A.NumeroProfesseur == AProfesseur; });
}

uint32_t AppreciationGeneriqueEcole(TEssai& E, const Chaine& ALibelle) {
  return Premier<TypeAppreciationGenerique>(E.Ecole<TypeAppreciationGenerique>(u"TXiAppreciationGenerique"),
                                            [&](const TypeAppreciationGenerique& A) { return A.Libelle == ALibelle; });
}

const std::vector<Cas>& CasBanques() {
  static const std::vector<Cas> cas = {
      {"appreciation toute faite differant par la casse et les accents: la meme", u"TXiAppreciationGenerique",
       [](TEssai& E) {
         const TBanque banque = Banque(E);
         Changer<TypeAppreciationGenerique>(E.Carnet<TypeAppreciationGenerique>(u"TXiAppreciationGenerique"),
                                            banque.AppreciationCarnet,
                                            [](TypeAppreciationGenerique& A) { A.Libelle = u"TRES BIEN TRAVAILLE "; });
         return banque.AppreciationCarnet;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(E.Correspondance(u"TXiAppreciationGenerique", N),
                   AppreciationGeneriqueEcole(E, u"Très bien travaillé"));
         EXPECT_EQ(NombreEcole(E, u"TXiAppreciationGenerique"), 1U);
       }},
      {"appreciation toute faite nouvelle: creee dans la famille traduite", u"TXiAppreciationGenerique",
       [](TEssai& E) {
         const TBanque banque = Banque(E);
         Changer<TypeAppreciationGenerique>(E.Carnet<TypeAppreciationGenerique>(u"TXiAppreciationGenerique"),
                                            banque.AppreciationCarnet,
                                            [](TypeAppreciationGenerique& A) { A.Libelle = u"Peut mieux faire"; });
         return banque.AppreciationCarnet;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         const uint32_t creee = AppreciationGeneriqueEcole(E, u"Peut mieux faire");
         ASSERT_NE(creee, 0U);
         EXPECT_EQ(E.Correspondance(u"TXiAppreciationGenerique", N), creee);
         const auto lue = Lire(E.Ecole<TypeAppreciationGenerique>(u"TXiAppreciationGenerique"), creee);
         EXPECT_EQ(lue.NumeroFamilleGenerique, FamilleEcole(E, u"Conduite", E.Proprietaire));
         EXPECT_EQ(lue.NumeroProfesseur, E.Proprietaire);
       }},
      {"famille nouvelle: creee, correspondance enregistree", u"TXiFamilleGenerique",
       [](TEssai& E) {
         const uint32_t proprietaire = E.ProprietaireCarnet;
         return AjouterDepuisDefauts<TypeFamilleGenerique>(E.Carnet<TypeFamilleGenerique>(u"TXiFamilleGenerique"),
                                                           [&](TypeFamilleGenerique& A) {
                                                             A.Genre = TypeGenreFamilleGenerique::Conseil;
                                                             A.Libelle = u"Méthode";
                                                             A.NumeroProfesseur = proprietaire;
                                                           });
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         const uint32_t creee = FamilleEcole(E, u"Méthode", E.Proprietaire);
         ASSERT_NE(creee, 0U);
         EXPECT_EQ(E.Correspondance(u"TXiFamilleGenerique", N), creee);
         EXPECT_EQ(Lire(E.Ecole<TypeFamilleGenerique>(u"TXiFamilleGenerique"), creee).Genre,
                   TypeGenreFamilleGenerique::Conseil);
       }},
  };
  return cas;
}

const std::vector<Cas>& CasSuppressionBanques() {
  static const std::vector<Cas> cas = {
      {"appreciation toute faite supprimee", u"TXiAppreciationGenerique",
       [](TEssai& E) { return Banque(E).AppreciationCarnet; },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(AppreciationGeneriqueEcole(E, u"Très bien travaillé"), 0U);
       }},
      {"appreciation toute faite absente: message", u"TXiAppreciationGenerique",
       [](TEssai& E) {
         const TBanque banque = Banque(E);
         TypeAppreciationGenerique autre =
             Lire(E.Carnet<TypeAppreciationGenerique>(u"TXiAppreciationGenerique"), banque.AppreciationCarnet);
         autre.Libelle = u"Absente";
         return Ajouter(E.Carnet<TypeAppreciationGenerique>(u"TXiAppreciationGenerique"), &autre);
       },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         AttendreMessage(R,
                         "Article à supprimer non trouvé. Table TXiAppreciationGenerique, article "
                         "[NumeroFamilleGenerique = " +
                             std::to_string(FamilleEcole(E, u"Conduite", E.Proprietaire)) +
                             ", NumeroProfesseur = " + std::to_string(E.Proprietaire) + ", Libelle = Absente]");
         EXPECT_NE(AppreciationGeneriqueEcole(E, u"Très bien travaillé"), 0U);
       }},
      {"famille supprimee avec ses appreciations", u"TXiFamilleGenerique",
       [](TEssai& E) { return Banque(E).FamilleCarnet; },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(FamilleEcole(E, u"Conduite", E.Proprietaire), 0U);
         EXPECT_EQ(AppreciationGeneriqueEcole(E, u"Très bien travaillé"), 0U);
       }},
      {"famille absente: message", u"TXiFamilleGenerique",
       [](TEssai& E) {
         const uint32_t proprietaire = E.ProprietaireCarnet;
         return AjouterDepuisDefauts<TypeFamilleGenerique>(E.Carnet<TypeFamilleGenerique>(u"TXiFamilleGenerique"),
                                                           [&](TypeFamilleGenerique& A) {
                                                             A.Genre = TypeGenreFamilleGenerique::Progression;
                                                             A.Libelle = u"Absente";
                                                             A.NumeroProfesseur = proprietaire;
                                                           });
       },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         AttendreMessage(R,
                         "Article à supprimer non trouvé. Table TXiFamilleGenerique, article [Genre = 1, "
                         "Libelle = Absente, NumeroProfesseur = " +
                             std::to_string(E.Proprietaire) + "]");
       }},
      {"famille d'un professeur inconnu de l'ecole: la famille partagee n'est pas prise pour elle",
       u"TXiFamilleGenerique",
       [](TEssai& E) {
         AjouterDepuisDefauts<TypeFamilleGenerique>(E.Ecole<TypeFamilleGenerique>(u"TXiFamilleGenerique"),
                                                    [](TypeFamilleGenerique& A) { A.Libelle = u"Partagée"; });
         const uint32_t professeur =
             AjouterDepuisDefauts<TypeProfesseur>(E.Carnet<TypeProfesseur>(u"TXiProfesseur"), [](TypeProfesseur& A) {
               A.Nom = u"Inconnu";
               A.Prenom = u"De l'école";
             });
         return AjouterDepuisDefauts<TypeFamilleGenerique>(E.Carnet<TypeFamilleGenerique>(u"TXiFamilleGenerique"),
                                                           [&](TypeFamilleGenerique& A) {
                                                             A.Libelle = u"Partagée";
                                                             A.NumeroProfesseur = professeur;
                                                           });
       },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         AttendreMessage(R,
                         "Article à supprimer non trouvé. Table TXiFamilleGenerique, article [Genre = 0, "
                         "Libelle = Partagée, NumeroProfesseur = 0]");
         EXPECT_NE(FamilleEcole(E, u"Partagée", 0), 0U);
       }},
  };
  return cas;
}

// ---- Orientation wishes

uint32_t VoeuEcoleDeCle(TEssai& E, uint32_t ANumeroCarnet) {
  const auto carnet = Lire(E.Carnet<TypeOrientationEleve>(u"TXiOrientationEleve"), ANumeroCarnet);
  return static_cast<TXiOrientationEleve&>(*Table(E.Bases.Ecole(), u"TXiOrientationEleve"))
      .NumeroOrientationEleve(E.EcoleDe(u"TXiEleve", carnet.NumeroEleve), carnet.GenreOrientation, carnet.Ordre);
}

uint32_t VoeuChange(TEssai& E) {
  Changer<TypeOrientationEleve>(E.Carnet<TypeOrientationEleve>(u"TXiOrientationEleve"), E.Voeu,
                                [](TypeOrientationEleve& A) {
                                  A.Commentaire = u"Plutôt à Lyon";
                                  A.OrigineSaisie = OSO_Internet;
                                });
  return E.Voeu;
}

const std::vector<Cas>& CasOrientations() {
  static const std::vector<Cas> cas = {
      {"nouveau voeu: origine OSO_Viramel", u"TXiOrientationEleve",
       [](TEssai& E) {
         TypeOrientationEleve voeu = Lire(E.Carnet<TypeOrientationEleve>(u"TXiOrientationEleve"), E.Voeu);
         voeu.Ordre = 3;
         voeu.OrigineSaisie = OSO_Tessarin;
         voeu.Commentaire = u"Troisième voeu";
         return Ajouter(E.Carnet<TypeOrientationEleve>(u"TXiOrientationEleve"), &voeu);
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         const uint32_t cree = VoeuEcoleDeCle(E, N);
         ASSERT_NE(cree, 0U);
         EXPECT_EQ(E.Correspondance(u"TXiOrientationEleve", N), cree);
         const auto lu = Lire(E.Ecole<TypeOrientationEleve>(u"TXiOrientationEleve"), cree);
         EXPECT_EQ(lu.OrigineSaisie, OSO_Viramel);
         EXPECT_EQ(Texte(lu.Commentaire), "Troisième voeu");
         const auto modele = Lire(E.Carnet<TypeOrientationEleve>(u"TXiOrientationEleve"), E.Voeu);
         EXPECT_EQ(lu.NumeroOrientation, E.EcoleDe(u"TXiOrientation", modele.NumeroOrientation));
       }},
      {"voeu modifie: l'origine du carnet gardee", u"TXiOrientationEleve", &VoeuChange,
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         const uint32_t ecole = E.EcoleDe(u"TXiOrientationEleve", N);
         EXPECT_EQ(E.Correspondance(u"TXiOrientationEleve", N), ecole);
         const auto lu = Lire(E.Ecole<TypeOrientationEleve>(u"TXiOrientationEleve"), ecole);
         EXPECT_EQ(lu.OrigineSaisie, OSO_Internet);
         EXPECT_EQ(Texte(lu.Commentaire), "Plutôt à Lyon");
         EXPECT_EQ(lu.Ident, Table(E.Bases.Ecole(), u"TXiOrientationEleve")->GetIdentDeNumero(ecole));
       }},
      {"proprietaire sans SaisieOrientation du carnet: rien, signale", u"TXiOrientationEleve",
       [](TEssai& E) {
         E.Droits([](TypeAutorisationProfesseur& A) { A.AutTessarin.AutProfPrincipal.SaisieOrientation = false; });
         return VoeuChange(E);
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Vœu d'orientation non importé (saisie non permise au propriétaire du carnet). Table TXiOrientationEleve, article [");
         EXPECT_EQ(E.Correspondance(u"TXiOrientationEleve", N), 0U);
         EXPECT_NE(
             Texte(Lire(E.Ecole<TypeOrientationEleve>(u"TXiOrientationEleve"), E.EcoleDe(u"TXiOrientationEleve", N))
                       .Commentaire),
             "Plutôt à Lyon");
       }},
      {"proprietaire qui n'est pas professeur principal de l'eleve: rien, signale", u"TXiOrientationEleve",
       [](TEssai& E) {
         auto& classes = E.Ecole<TypeClasse>(u"TXiClasse");
         Changer<TypeClasse>(classes, Premier<TypeClasse>(classes, [](const TypeClasse& A) { return A.Nom == u"3A"; }),
                             [](TypeClasse& A) { A.NumeroProfPrincipal2 = 0; });
         return VoeuChange(E);
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Vœu d'orientation non importé (saisie non permise au propriétaire du carnet). Table TXiOrientationEleve, article [");
         EXPECT_EQ(E.Correspondance(u"TXiOrientationEleve", N), 0U);
       }},
  };
  return cas;
}

const std::vector<Cas>& CasSuppressionOrientations() {
  static const std::vector<Cas> cas = {
      {"voeu supprime", u"TXiOrientationEleve", [](TEssai& E) { return E.Voeu; },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(E.EcoleDe(u"TXiOrientationEleve", N), 0U);
       }},
      {"voeu absent: message", u"TXiOrientationEleve",
       [](TEssai& E) {
         TypeOrientationEleve voeu = Lire(E.Carnet<TypeOrientationEleve>(u"TXiOrientationEleve"), E.Voeu);
         voeu.Ordre = 7;
         return Ajouter(E.Carnet<TypeOrientationEleve>(u"TXiOrientationEleve"), &voeu);
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         const auto carnet = Lire(E.Carnet<TypeOrientationEleve>(u"TXiOrientationEleve"), N);
         AttendreMessage(R, "Article à supprimer non trouvé. Table TXiOrientationEleve, article [NumeroEleve = " +
                                std::to_string(E.EcoleDe(u"TXiEleve", carnet.NumeroEleve)) + ", GenreOrientation = " +
                                std::to_string(static_cast<int>(carnet.GenreOrientation)) + ", Ordre = 7]");
       }},
      {"proprietaire sans SaisieOrientation: voeu garde, signale", u"TXiOrientationEleve",
       [](TEssai& E) {
         E.Droits([](TypeAutorisationProfesseur& A) { A.AutTessarin.AutProfPrincipal.SaisieOrientation = false; });
         return E.Voeu;
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         AttendreAlerte(R, "Vœu d'orientation non supprimé (saisie non permise au propriétaire du carnet). Table TXiOrientationEleve, article [");
         EXPECT_NE(E.EcoleDe(u"TXiOrientationEleve", N), 0U);
       }},
  };
  return cas;
}

// ---- Sub-subjects ("Écrit" and "Oral" of French, each of a 4ème sub-service)

uint32_t SousMatiereCarnet(TEssai& E, const Chaine& ALibelle) {
  return Premier<TypeSousMatiere>(E.Carnet<TypeSousMatiere>(u"TXiSousMatiere"),
                                  [&](const TypeSousMatiere& A) { return A.Libelle == ALibelle; });
}

uint32_t SousMatiereEcole(TEssai& E, const Chaine& ALibelle) {
  return Premier<TypeSousMatiere>(E.Ecole<TypeSousMatiere>(u"TXiSousMatiere"),
                                  [&](const TypeSousMatiere& A) { return A.Libelle == ALibelle; });
}

uint32_t NouvelleSousMatiere(TBaseXi& ABase, const Chaine& ALibelle) {
  auto& table = TableDe<TypeSousMatiere>(ABase, u"TXiSousMatiere");
  TypeSousMatiere sousMatiere =
      Lire(table, Premier<TypeSousMatiere>(table, [](const TypeSousMatiere& A) { return A.Libelle == u"Écrit"; }));
  sousMatiere.Libelle = ALibelle;
  return Ajouter(table, &sousMatiere);
}

void RenommerSousMatiere(TEssai& E, const Chaine& ALibelle) {
  Changer<TypeSousMatiere>(E.Carnet<TypeSousMatiere>(u"TXiSousMatiere"), SousMatiereCarnet(E, u"Écrit"),
                           [&](TypeSousMatiere& A) { A.Libelle = ALibelle; });
}

const std::vector<Cas>& CasSousMatieres() {
  static const std::vector<Cas> cas = {
      {"libelle en capitales sans accent: la meme", u"TXiSousMatiere",
       [](TEssai& E) {
         RenommerSousMatiere(E, u"ECRIT");
         return SousMatiereCarnet(E, u"ECRIT");
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(E.Correspondance(u"TXiSousMatiere", N), SousMatiereEcole(E, u"Écrit"));
         EXPECT_EQ(NombreEcole(E, u"TXiSousMatiere"), Table(E.Bases.Carnet(), u"TXiSousMatiere")->NbArticles());
       }},
      {"libelle change, meme ident: par l'ident", u"TXiSousMatiere",
       [](TEssai& E) {
         RenommerSousMatiere(E, u"Expression écrite");
         return SousMatiereCarnet(E, u"Expression écrite");
       },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(E.Correspondance(u"TXiSousMatiere", N), SousMatiereEcole(E, u"Écrit"));
         EXPECT_NE(SousMatiereEcole(E, u"Écrit"), N);
       }},
      {"nouvelle: creee sous la matiere traduite", u"TXiSousMatiere",
       [](TEssai& E) { return NouvelleSousMatiere(E.Bases.Carnet(), u"Grammaire"); },
       [](TEssai& E, uint32_t N, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         const uint32_t creee = SousMatiereEcole(E, u"Grammaire");
         ASSERT_NE(creee, 0U);
         EXPECT_EQ(E.Correspondance(u"TXiSousMatiere", N), creee);
         EXPECT_EQ(Lire(E.Ecole<TypeSousMatiere>(u"TXiSousMatiere"), creee).NumeroMatiereMere,
                   Lire(E.Ecole<TypeSousMatiere>(u"TXiSousMatiere"), SousMatiereEcole(E, u"Écrit")).NumeroMatiereMere);
       }},
  };
  return cas;
}

const std::vector<Cas>& CasSuppressionSousMatieres() {
  static const std::vector<Cas> cas = {
      {"inutilisee: supprimee", u"TXiSousMatiere",
       [](TEssai& E) {
         NouvelleSousMatiere(E.Bases.Ecole(), u"Lecture");
         return NouvelleSousMatiere(E.Bases.Carnet(), u"LECTURE");
       },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         EXPECT_FALSE(R) << Texte(R);
         EXPECT_EQ(SousMatiereEcole(E, u"Lecture"), 0U);
       }},
      {"utilisee par un service: gardee", u"TXiSousMatiere", [](TEssai& E) { return SousMatiereCarnet(E, u"Écrit"); },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         AttendreMessage(R, "TSousMatiere.SuppressionArticleImpossible () = TRUE");
         EXPECT_NE(SousMatiereEcole(E, u"Écrit"), 0U);
       }},
      {"absente: message", u"TXiSousMatiere",
       [](TEssai& E) { return NouvelleSousMatiere(E.Bases.Carnet(), u"Absente"); },
       [](TEssai& E, uint32_t, const IPtr<IResultat>& R) {
         const uint32_t mere =
             Lire(E.Ecole<TypeSousMatiere>(u"TXiSousMatiere"), SousMatiereEcole(E, u"Écrit")).NumeroMatiereMere;
         AttendreMessage(R,
                         "Article à supprimer non trouvé. Table TXiSousMatiere, article [Libelle = Absente, "
                         "NumeroMatiereMere = " +
                             std::to_string(mere) + "]");
       }},
  };
  return cas;
}

// ---- The runs: one test per case, so that the test lots share them out

std::vector<const Cas*> TousLesCasImport() {
  std::vector<const Cas*> cas;
  for (const std::vector<Cas>* liste :
       {&CasImportAppreciation(), &CasAppreciationAnnuelle(), &CasBanques(), &CasOrientations(), &CasSousMatieres()})
    for (const Cas& un : *liste) cas.push_back(&un);
  return cas;
}

std::vector<const Cas*> TousLesCasSuppression() {
  std::vector<const Cas*> cas;
  for (const std::vector<Cas>* liste :
       {&CasSuppressionAppreciation(), &CasSuppressionAppreciationAnnuelle(), &CasSuppressionBanques(),
        &CasSuppressionOrientations(), &CasSuppressionSousMatieres()})
    for (const Cas& un : *liste) cas.push_back(&un);
  return cas;
}

class Import : public ::testing::TestWithParam<size_t> {};

TEST_P(Import, DuCas) {
  const Cas& cas = *TousLesCasImport()[GetParam()];
  SCOPED_TRACE(cas.nom);
  TEssai essai;
  const uint32_t numero = cas.preparer(essai);
  ASSERT_NE(numero, 0U);
  const IPtr<IResultat> resultat = essai.Importer(cas.classe, numero);
  cas.verifier(essai, numero, resultat);
}

INSTANTIATE_TEST_SUITE_P(ImportateursAppreciations, Import, ::testing::Range<size_t>(0, TousLesCasImport().size()));

class Suppression : public ::testing::TestWithParam<size_t> {};

TEST_P(Suppression, DuCas) {
  const Cas& cas = *TousLesCasSuppression()[GetParam()];
  SCOPED_TRACE(cas.nom);
  TEssai essai;
  const uint32_t numero = cas.preparer(essai);
  ASSERT_NE(numero, 0U);
  // The kept copy of the article the teacher deleted.
  TXiClientServeur_& carnet = *Table(essai.Bases.Carnet(), cas.classe);
  void* gardee = carnet.AllouerBufferTmp(true);
  carnet.CopierArticle(numero, gardee);
  const IPtr<IResultat> resultat = essai.Supprimer(cas.classe, gardee);
  carnet.LibererBufferTmp(gardee, true);
  cas.verifier(essai, numero, resultat);
}

INSTANTIATE_TEST_SUITE_P(ImportateursAppreciations, Suppression,
                         ::testing::Range<size_t>(0, TousLesCasSuppression().size()));

// ---- The teacher deleted a service and its appreciations with it: each
// kept appreciation, read back from the grade book's file, names its
// service by the lists' ident only (its number is 0). It is the school's
// appreciation of that service, found through the service's kept copy,
// never the pupil's general one, of the same key but for the service.

TEST(ImportateursAppreciations, AppreciationGardeeAvecSonServiceNEstPasLaGenerale) {
  TEssai E;
  TBaseXi& carnet = E.Bases.Carnet();
  TArticlesSupprimes& listes = *E.Bases.Carnet().ParametresTessarin()->GetArticlesSupprimes();
  const TypeAppreciation ap = Lire(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), E.AppreciationAP);
  TypeService service = Lire(E.Carnet<TypeService>(u"TXiService"), ap.NumeroService);
  listes.AjouterCopie(Table(carnet, u"TXiService"), &service, {});
  TypeAppreciation gardee = ap;
  gardee.NumeroService = 0;
  // Of the period and rank of the pupil's general appreciation.
  const TypeAppreciation generale = Lire(E.Carnet<TypeAppreciation>(u"TXiAppreciation"), E.AppreciationGenerale);
  gardee.NumeroPeriodeNotation = generale.NumeroPeriodeNotation;
  gardee.Rang = generale.Rang;
  TXiClientServeur_& appreciations = *Table(carnet, u"TXiAppreciation");
  TArticlesSupprimes::TReferenceConservee reference;
  for (const TInfoChamp* champ : appreciations.GetInfosChamps()->GetListeChamps())
    if (champ->NomChamp() == u"NumeroService") reference.Offset = champ->Offset();
  reference.Destination = Table(carnet, u"TXiService");
  reference.Ident = service.Ident;
  listes.AjouterCopie(&appreciations, &gardee, {reference});
  const uint32_t generaleEcole = E.EcoleDe(u"TXiAppreciation", E.AppreciationGenerale);
  ASSERT_NE(generaleEcole, 0U);
  const uint32_t eleve = E.EcoleDe(u"TXiEleve", gardee.NumeroEleve);
  const uint32_t classe = E.EcoleDe(u"TXiClasse", gardee.NumeroClasse);
  const uint32_t serviceEcole = E.EcoleDe(u"TXiService", ap.NumeroService);
  const uint32_t periode = E.EcoleDe(u"TXiPeriodeNotation", gardee.NumeroPeriodeNotation);
  auto& appreciationsEcole = static_cast<TXiAppreciation&>(*Table(E.Bases.Ecole(), u"TXiAppreciation"));
  const uint32_t deService = appreciationsEcole.NumeroAppreciation(eleve, classe, serviceEcole, periode, gardee.Rang);
  const IPtr<IResultat> resultat = E.Supprimer(u"TXiAppreciation", &gardee);
  if (deService != 0) {
    EXPECT_FALSE(resultat) << Texte(resultat);
    EXPECT_FALSE(appreciationsEcole.ArticleExiste(deService));
  } else {
    AttendreMessage(resultat, "Article à supprimer non trouvé. Table TXiAppreciation, article [NumeroEleve = " +
                                  std::to_string(eleve) + ", NumeroClasse = " + std::to_string(classe) +
                                  ", NumeroService = " + std::to_string(serviceEcole) +
                                  ", NumeroPeriode = " + std::to_string(periode) +
                                  ", Rang = " + std::to_string(gardee.Rang) + "]");
  }
  EXPECT_TRUE(appreciationsEcole.ArticleExiste(generaleEcole));
}

// ---- A refused deletion of the school's service: an error with its message

TEST(ImportateursAppreciations, SuppressionRefuseeParLeService) {
  struct CasRefus {
    const char16_t* classe;
    std::function<uint32_t(TEssai&)> gardee;
  };
  const CasRefus kCas[] = {
      {u"TXiAppreciation", [](TEssai& E) { return E.AppreciationAP; }},
      {u"TXiAppreciationAnnuelle", [](TEssai& E) { return E.AppreciationAnnuelle; }},
      {u"TXiAppreciationGenerique", [](TEssai& E) { return Banque(E).AppreciationCarnet; }},
      {u"TXiFamilleGenerique", [](TEssai& E) { return Banque(E).FamilleCarnet; }},
      {u"TXiOrientationEleve", [](TEssai& E) { return E.Voeu; }},
      {u"TXiSousMatiere",
       [](TEssai& E) {
         NouvelleSousMatiere(E.Bases.Ecole(), u"Lecture");
         return NouvelleSousMatiere(E.Bases.Carnet(), u"Lecture");
       }},
  };
  for (const CasRefus& cas : kCas) {
    SCOPED_TRACE(Texte(cas.classe));
    TEssai essai;
    const uint32_t numero = cas.gardee(essai);
    TXiClientServeur_& ecole = *Table(essai.Bases.Ecole(), cas.classe);
    const uint32_t avant = ecole.NbArticles();
    IPtr<IResultat> resultat;
    {
      TRefusSuppression refus(&ecole);
      resultat = essai.Supprimer(cas.classe, Table(essai.Bases.Carnet(), cas.classe)->RecordDeNumero(numero));
    }
    AttendreErreur(resultat, "Suppression interdite par l'essai");
    EXPECT_EQ(ecole.NbArticles(), avant);
  }
}

// ---- Exceptions of the creations: an EResultat reaches the import from the
// importers that let it through (ready-made appreciations, families, yearly
// appreciations, wishes) and is an error of the others; any other exception
// of the program is an error; an exception from outside it goes on up.

uint32_t NouvelleAppreciationGenerique(TEssai& E) {
  const TBanque banque = Banque(E);
  Changer<TypeAppreciationGenerique>(E.Carnet<TypeAppreciationGenerique>(u"TXiAppreciationGenerique"),
                                     banque.AppreciationCarnet,
                                     [](TypeAppreciationGenerique& A) { A.Libelle = u"Peut mieux faire"; });
  return banque.AppreciationCarnet;
}

TEST(ImportateursAppreciations, ExceptionsDesCreations) {
  enum Attendu { Erreur, EResultatRemonte, Propagee };
  struct CasException {
    const char* nom;
    const char16_t* classe;
    uint32_t (*preparer)(TEssai&);
    TRefusCreation::TypeRefus refus;
    Attendu attendu;
    const char* message;  // of the error; nullptr: any
  };
  const auto appreciation = [](TEssai& E) { return NouvelleAppreciation(E, [](TypeAppreciation& A) { A.Rang = 2; }); };
  const auto sousMatiere = [](TEssai& E) { return NouvelleSousMatiere(E.Bases.Carnet(), u"Grammaire"); };
  const CasException kCas[] = {
      {"appreciation toute faite refusee: l'EResultat remonte", u"TXiAppreciationGenerique",
       &NouvelleAppreciationGenerique, TRefusCreation::Refus, EResultatRemonte, nullptr},
      {"appreciation toute faite, exception du programme: une erreur", u"TXiAppreciationGenerique",
       &NouvelleAppreciationGenerique, TRefusCreation::ExceptionProgramme, Erreur, "Création interdite par l'essai"},
      {"appreciation refusee: une erreur", u"TXiAppreciation", appreciation, TRefusCreation::Refus, Erreur, nullptr},
      {"sous-matiere refusee: une erreur", u"TXiSousMatiere", sousMatiere, TRefusCreation::Refus, Erreur, nullptr},
      {"sous-matiere, exception etrangere: propagee", u"TXiSousMatiere", sousMatiere,
       TRefusCreation::ExceptionEtrangere, Propagee, nullptr},
  };
  for (const CasException& cas : kCas) {
    SCOPED_TRACE(cas.nom);
    TEssai essai;
    const uint32_t numero = cas.preparer(essai);
    TXiClientServeur_& table = *Table(essai.Bases.Ecole(), cas.classe);
    const uint32_t avant = table.NbArticles();
    {
      TRefusCreation refus(&table, cas.refus);
      switch (cas.attendu) {
        case EResultatRemonte: EXPECT_THROW(essai.Importer(cas.classe, numero), EResultat); break;
        case Propagee: EXPECT_THROW(essai.Importer(cas.classe, numero), std::runtime_error); break;
        case Erreur: {
          const IPtr<IResultat> resultat = essai.Importer(cas.classe, numero);
          ASSERT_TRUE(resultat);
          EXPECT_TRUE(resultat->EstErreur());
          if (cas.message != nullptr)
            EXPECT_EQ(Texte(resultat->GetMessage()), cas.message);
          else
            EXPECT_FALSE(resultat->GetMessage().empty());
          break;
        }
      }
    }
    EXPECT_EQ(table.NbArticles(), avant);
    // No school article stands for it.
    EXPECT_EQ(essai.Correspondance(cas.classe, numero), 0U);
  }
}

// ---- The importers and their classes

TEST(ImportateursAppreciations, UnImportateurParTable) {
  BaseScolaireVerifieeEssai::TBaseScolaireVerifiee base;
  const std::map<std::string, std::string> attendus = {
      {"TXiAppreciation", "TImportTessarinAppreciation"},
      {"TXiAppreciationAnnuelle", "TImportTessarinAppreciationAnnuelle"},
      {"TXiAppreciationGenerique", "TImportTessarinAppreciationGenerique"},
      {"TXiFamilleGenerique", "TImportTessarinFamilleGenerique"},
      {"TXiOrientationEleve", "TImportTessarinOrientationEleve"},
      {"TXiSousMatiere", "TImportTessarinSousMatiere"},
  };
  std::map<std::string, std::string> obtenus;
  for (const Chaine& classe : ClassesTablesImportAppreciations()) {
    TNetXi* netXi = NetXi(base.Base(), classe);
    const std::unique_ptr<TImportTessarinTable> importateur(CreerImportateurAppreciations(classe, netXi, nullptr));
    ASSERT_NE(importateur, nullptr) << Texte(classe);
    obtenus[Texte(classe)] = Texte(importateur->ClassName());
    EXPECT_TRUE(importateur->InheritsFrom(TImportTessarinTable::StaticClass()));
    EXPECT_EQ(Texte(importateur->NomClasseTableDest()), Texte(classe));
    EXPECT_EQ(importateur->TableDest(), netXi->GetXi());
  }
  EXPECT_EQ(obtenus, attendus);
  // Not ours: the driver asks the next factory.
  EXPECT_EQ(CreerImportateurAppreciations(u"TXiNiveau", NetXi(base.Base(), u"TXiNiveau"), nullptr), nullptr);
  // One of ours over another table: refused, not read through the wrong type.
  try {
    delete CreerImportateurAppreciations(u"TXiAppreciation", NetXi(base.Base(), u"TXiPays"), nullptr);
    ADD_FAILURE() << "aucune exception";
  } catch (const Exception& exception) {
    EXPECT_EQ(Texte(exception.Message()), "TImportTessarinAppreciation : la table TXiPays n'a pas d'index sur sa clé");
  }
}

TEST(ImportateursAppreciations, ArticlesQuiNeConviennentPas) {
  TEssai essai;
  const std::unique_ptr<TImportTessarinTable> importateur = essai.Importateur(u"TXiSousMatiere");
  IPtr<IResultat> resultat;
  // An article no longer live: nothing.
  importateur->ImportDepuisTessarin(NetXi(essai.Bases.Carnet(), u"TXiSousMatiere"), 999, resultat, essai.Translateur,
                                    nullptr);
  EXPECT_FALSE(resultat);
  importateur->SupprimerArticleImportTessarin(NetXi(essai.Bases.Carnet(), u"TXiSousMatiere"), nullptr, resultat);
  EXPECT_FALSE(resultat);
  // A grade-book table of other articles: a clear error, nothing read.
  TNetXi* pays = NetXi(essai.Bases.Carnet(), u"TXiPays");
  TypeSousMatiere record{};
  EXPECT_THROW(importateur->ImportDepuisTessarin(pays, 1, resultat, essai.Translateur, &record), Exception);
  EXPECT_THROW(importateur->SupprimerArticleImportTessarin(pays, &record, resultat), Exception);
  EXPECT_EQ(essai.Correspondance(u"TXiSousMatiere", 1), 0U);
}

}  // namespace ImportateursAppreciationsTest
