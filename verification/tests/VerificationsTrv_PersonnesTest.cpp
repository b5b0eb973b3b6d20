// The business checks of pupils, teachers, guardians, contact records,
// civilities and families, over a generated school base read back with the
// product's local services: each fault is seeded in the base, the table's
// verifier corrects it under 13 with the golden text (CR LF), and 12 then
// finds nothing (or the same fault, for what only a person may repair).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/structure/TableTrv_SousFamille.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationsTrv_Personnes.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_PersonnesTest {

namespace {

using BaseScolaireVerifieeEssai::N;
using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;
using BaseScolaireVerifieeEssai::TFabriqueEnregistree;
using BaseScolaireVerifieeEssai::TVerificateurDeclare;

constexpr TypeOptionsVerification cCorriger = 13;
constexpr TypeOptionsVerification cVerifier = 12;

// "dd/mm/yyyy", the program's short date.
std::string Jour(TDateTime ADate) { return Utf8V(FormatDateTime(u"dd/mm/yyyy", ADate)); }

template <class TTable>
uint32_t Dernier(TTable* ATable) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  return numeros.Length() > 0 ? numeros[numeros.Length() - 1] : 0;
}

// A service of the base's list that refuses every call (the abstract
// operations of the interface raise).
template <class I>
class TServiceRefusant : public TObjetInterfacable, public I {
 public:
  TServiceRefusant() : TObjetInterfacable(true) {}
  I* CommeService() { return this; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRefusant, I>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The guardians' service that takes the SMS flag and writes nothing; it
// hands deletions to the base's own service.
class TServiceResponsableSansEffet : public TObjetInterfacable, public IServiceResponsable {
 public:
  explicit TServiceResponsableSansEffet(IPtr<IServiceResponsable> AReel)
      : TObjetInterfacable(true), FReel(std::move(AReel)) {}
  IServiceResponsable* CommeService() { return this; }
  void ModifierAutorisationSMS(uint32_t, bool) override {}
  void Supprimer(uint32_t ANumeroResponsable) override {
    ++Suppressions;
    FReel->Supprimer(ANumeroResponsable);
  }
  int32_t Suppressions = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceResponsableSansEffet, IServiceResponsable>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPtr<IServiceResponsable> FReel;
};

// A case of a person key (Nom, Prenom) that must be free of outer blanks:
// the names given, whether trimmed they are another person's, whether the
// rename is refused, and the names afterwards.
struct TCasCleNomPrenom {
  const char* Nom;
  Chaine NomPersonne, Prenom;
  bool Existe;
  bool Refus;
  Chaine NomApres, PrenomApres;
};

class VerificationsPersonnes : public ::testing::Test {
 protected:
  // Each test has the base as it was generated, the program's factory
  // registered.
  void SetUp() override {
    FFabrique = std::make_unique<TFabriqueEnregistree>();
    FBase = std::make_unique<TBaseScolaireVerifiee>();
    FVerificateur = std::make_unique<TVerificateurDeclare>(FBase->Base());
  }
  void TearDown() override {
    FVerificateur.reset();
    FBase.reset();
    FFabrique.reset();
  }

  TBaseXiVlm* B() const { return &FBase->Base(); }
  TVerificateurTable* DeLaTable(const char16_t* ATable) { return FVerificateur->Table(ATable); }

  // The business checks of the table, as one text (empty: nothing found).
  std::string Metiers(const char16_t* ATable, TypeOptionsVerification AOptions) {
    return FVerificateur->Metier(ATable, AOptions);
  }
  std::string References(const char16_t* ATable, TypeOptionsVerification AOptions) {
    return FVerificateur->References(ATable, AOptions);
  }
  std::string NomEleve(uint32_t AEleve, TypeModeNomEtPrenom AMode) {
    return Utf8V(B()->RequetesVisuEleve()->NomEleveDeNumero(AEleve, AMode));
  }
  // The service the list answers for I becomes one that refuses everything.
  template <class I>
  void Refuser() {
    auto* service = new TServiceRefusant<I>();
    const IPtr<IInterface> garde(service->CommeService());
    B()->Services()->SetProxy(I::IID, service->CommeService());
  }

  // Under 13 the fault followed by the correction's account, under 12 then
  // nothing, or the fault again when the correction was refused; with no
  // fault, nothing under 13.
  void AttendreCorrection(const char16_t* ATable, const std::string& AFaute, const std::string& ACompte, bool ARefus) {
    if (AFaute.empty()) {
      EXPECT_EQ(Metiers(ATable, cCorriger), "");
      return;
    }
    EXPECT_EQ(Metiers(ATable, cCorriger), AFaute + "\r\n" + ACompte);
    EXPECT_EQ(Metiers(ATable, cVerifier), ARefus ? AFaute : "");
  }

  // The key cases of a person table, a person of APersonnes each, its names
  // given (then AAjuster, when given, on the record). ASujet and ADeSujet
  // name the person in the table's texts ("L'élève", "de l'élève").
  template <class IService, class TRecord, class TTable>
  void JouerClesNomPrenom(TTable* ATable, const char16_t* ANomTable, const std::vector<uint32_t>& APersonnes,
                          const std::vector<TCasCleNomPrenom>& ACas, const std::string& ASujet,
                          const std::string& ADeSujet, const std::function<void(TRecord&)>& AAjuster = {}) {
    for (size_t i = 0; i < ACas.size(); ++i) {
      const TCasCleNomPrenom& c = ACas[i];
      SCOPED_TRACE(c.Nom);
      const uint32_t personne = APersonnes[i];
      TRecord record;
      ATable->LireArticle(personne, record);
      record.Nom = c.NomPersonne;
      record.Prenom = c.Prenom;
      if (AAjuster) AAjuster(record);
      ASSERT_TRUE(ATable->TXiCourant::Modifier(personne, &record));
      if (c.Refus) Refuser<IService>();
      const std::string faute =
          c.Existe ? ASujet + " numéro " + N(personne) + " existe déjà sans espace"
                   : "Le nom ou prénom " + ADeSujet + " numéro " + N(personne) + " contient des espaces";
      const std::string correction = "Correction nom et prénom " + ADeSujet + " numéro " + N(personne);
      AttendreCorrection(ANomTable, faute,
                         c.Refus ? correction + "\r\n" + faute + "\r\nLa clé de l'article numéro " + N(personne) +
                                       " (Table " + Utf8V(Chaine(ANomTable)) +
                                       ") n'a pas pu être corrigée : l'article est conservé"
                                 : correction,
                         c.Refus);
      ASSERT_TRUE(ATable->ArticleExiste(personne));
      ATable->LireArticle(personne, record);
      EXPECT_EQ(Utf8V(record.Nom), Utf8V(c.NomApres));
      EXPECT_EQ(Utf8V(record.Prenom), Utf8V(c.PrenomApres));
    }
  }

  // Pupils with no exit date and no GEP division, the last ones first.
  std::vector<uint32_t> ElevesOrdinaires(size_t ANombre) {
    std::vector<uint32_t> trouves;
    TDynArray<uint32_t> numeros;
    B()->XiEleve()->GetNumerosArticles(numeros);
    for (int32_t i = numeros.Length() - 1; i >= 0 && trouves.size() < ANombre; --i) {
      TypeEleve eleve;
      B()->XiEleve()->LireArticle(numeros[i], eleve);
      if (eleve.DateSortieEtablissement == 0 && eleve.NomDivisionGEP.empty()) trouves.push_back(numeros[i]);
    }
    EXPECT_EQ(trouves.size(), ANombre);
    trouves.resize(ANombre, 0);
    return trouves;
  }

  // Guardians, the last ones first, each given a contact record of his own
  // when he has none.
  std::vector<uint32_t> ResponsablesAvecCoordonnees(size_t ANombre) {
    TXiResponsable* responsables = B()->XiResponsable();
    TXiCoordonnees* coordonnees = B()->XiCoordonnees();
    std::vector<uint32_t> choisis;
    TDynArray<uint32_t> numeros;
    responsables->GetNumerosArticles(numeros);
    for (int32_t i = numeros.Length() - 1; i >= 0 && choisis.size() < ANombre; --i) {
      TypeResponsable responsable;
      responsables->LireArticle(numeros[i], responsable);
      if (!coordonnees->ArticleExiste(responsable.NumeroCoordonnees)) {
        TypeCoordonnees contact;
        coordonnees->InitialiserArticle(contact);
        contact.Adresse1 = u"Adresse de " + responsable.Nom;
        const uint32_t numero = coordonnees->Creer(contact);
        EXPECT_NE(numero, 0u);
        InjecterValeur(responsables, numeros[i], u"NumeroCoordonnees", numero);
      }
      choisis.push_back(numeros[i]);
    }
    EXPECT_EQ(choisis.size(), ANombre);
    choisis.resize(ANombre, 0);
    return choisis;
  }

  // Teachers the teachers' service may change (not its default rows), the
  // last ones first.
  std::vector<uint32_t> ProfesseursOrdinaires(size_t ANombre) {
    std::vector<uint32_t> trouves;
    TDynArray<uint32_t> numeros;
    B()->XiProfesseur()->GetNumerosArticles(numeros);
    for (int32_t i = numeros.Length() - 1; i >= 0 && trouves.size() < ANombre; --i)
      if (B()->XiProfesseur()->EstModifiable(numeros[i])) trouves.push_back(numeros[i]);
    EXPECT_EQ(trouves.size(), ANombre);
    trouves.resize(ANombre, 0);
    return trouves;
  }

  std::unique_ptr<TFabriqueEnregistree> FFabrique;
  std::unique_ptr<TBaseScolaireVerifiee> FBase;
  std::unique_ptr<TVerificateurDeclare> FVerificateur;
};

}  // namespace

// The generated base holds none of these faults, and the checks stand in
// the verifiers of their tables in the declared order.
TEST_F(VerificationsPersonnes, BaseGenereeSansFaute) {
  for (const char16_t* table : {u"TXiEleve", u"TXiProfesseur", u"TXiResponsable", u"TXiCoordonnees", u"TXiCivilite",
                                u"TXiFamille", u"TXiRelationFamille"}) {
    EXPECT_EQ(Metiers(table, cVerifier), "") << Utf8V(table);
    EXPECT_EQ(References(table, cVerifier), "") << Utf8V(table);
  }
  EXPECT_EQ(DeLaTable(u"TXiEleve")->NombreVerificationsArticles(), 4);
  EXPECT_EQ(DeLaTable(u"TXiProfesseur")->NombreVerificationsArticles(), 3);
  EXPECT_EQ(DeLaTable(u"TXiResponsable")->NombreVerificationsArticles(), 2);
  EXPECT_EQ(DeLaTable(u"TXiCoordonnees")->NombreVerificationsArticles(), 1);
  EXPECT_EQ(DeLaTable(u"TXiCivilite")->NombreVerificationsArticles(), 1);
  EXPECT_EQ(DeLaTable(u"TXiFamille")->NombreVerificationsArticles(), 1);
  EXPECT_EQ(DeLaTable(u"TXiRelationFamille")->NombreVerificationsArticles(), 1);
}

// The pupils' key (Nom, Prenom, date of birth) free of outer blanks: a
// pupil whose Prenom has a trailing blank and who, trimmed, is another
// pupil gets "_1" on both names; one who is nobody else is only trimmed; a
// refused rename is reported and the pupil is kept with all he has.
TEST_F(VerificationsPersonnes, NomPrenomEleveSansTrim) {
  TXiEleve* eleves = B()->XiEleve();
  const std::vector<uint32_t> choisis = ElevesOrdinaires(5);
  TypeEleve modele;
  eleves->LireArticle(choisis[4], modele);
  // Each pupil is given the model's date of birth.
  const std::vector<TCasCleNomPrenom> cas = {
      {"doublon une fois rogné", modele.Nom, modele.Prenom + u" ", true, false, modele.Nom + u"_1",
       modele.Prenom + u"_1"},
      {"espaces seuls", u"  ESPACÉ", u"Jean ", false, false, u"ESPACÉ", u"Jean"},
      {"espaces intérieurs gardés", u"DE LA TOUR ", u"Anne  Marie", false, false, u"DE LA TOUR", u"Anne  Marie"},
      {"renommage refusé", u"REFUSÉ ", u"Paul", false, true, u"REFUSÉ ", u"Paul"},
  };
  JouerClesNomPrenom<IServiceEleve, TypeEleve>(
      eleves, u"TXiEleve", choisis, cas, "L'élève", "de l'élève",
      [&](TypeEleve& ARecord) { ARecord.InfoNaissance.Date = modele.InfoNaissance.Date; });
  if (HasFatalFailure()) return;
  // The pupil who already held the trimmed key keeps it.
  TypeEleve apres;
  eleves->LireArticle(choisis[4], apres);
  EXPECT_EQ(Utf8V(apres.Nom), Utf8V(modele.Nom));
  EXPECT_EQ(Utf8V(apres.Prenom), Utf8V(modele.Prenom));
}

// The teachers' key (Nom, Prenom), likewise.
TEST_F(VerificationsPersonnes, ClesUniquesSansTrimDeProfesseur) {
  TXiProfesseur* professeurs = B()->XiProfesseur();
  const std::vector<uint32_t> choisis = ProfesseursOrdinaires(3);
  TypeProfesseur modele;
  professeurs->LireArticle(choisis[2], modele);
  const std::vector<TCasCleNomPrenom> cas = {
      {"doublon une fois rogné", u" " + modele.Nom, modele.Prenom, true, false, modele.Nom + u"_1",
       modele.Prenom + u"_1"},
      {"renommage refusé", u"REFUSÉ", u" Paul", false, true, u"REFUSÉ", u" Paul"},
  };
  JouerClesNomPrenom<IServiceProfesseur, TypeProfesseur>(professeurs, u"TXiProfesseur", choisis, cas, "Le professeur",
                                                         "du professeur");
}

// The guardians' key (Nom, Prenoms, civility, first address line of the
// contact record): the suffix goes on the names and on the address line.
TEST_F(VerificationsPersonnes, ClesUniquesDeResponsableSansTrim) {
  TXiResponsable* responsables = B()->XiResponsable();
  TXiCoordonnees* coordonnees = B()->XiCoordonnees();
  const std::vector<uint32_t> choisis = ResponsablesAvecCoordonnees(2);
  TypeResponsable modele;
  responsables->LireArticle(choisis[1], modele);
  TypeCoordonnees contactModele;
  coordonnees->LireArticle(modele.NumeroCoordonnees, contactModele);
  struct TCas {
    const char* Nom;
    Chaine NomResponsable, Prenoms, Adresse1;
    bool Existe;
    Chaine NomApres, PrenomsApres, Adresse1Apres;
  };
  const TCas cas[] = {
      {"doublon une fois rogné", modele.Nom, modele.Prenoms, contactModele.Adresse1 + u" ", true, modele.Nom + u"_1",
       modele.Prenoms + u"_1", contactModele.Adresse1 + u"_1"},
      {"espaces seuls", u"ESPACÉ ", u" Marie", u"3 rue Neuve", false, u"ESPACÉ", u"Marie", u"3 rue Neuve"},
  };
  const uint32_t responsable = choisis[0];
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeResponsable record;
    responsables->LireArticle(responsable, record);
    record.Nom = c.NomResponsable;
    record.Prenoms = c.Prenoms;
    record.NumeroCivilite = modele.NumeroCivilite;
    ASSERT_TRUE(responsables->TXiCourant::Modifier(responsable, &record));
    TypeCoordonnees contact;
    coordonnees->LireArticle(record.NumeroCoordonnees, contact);
    contact.Adresse1 = c.Adresse1;
    ASSERT_TRUE(coordonnees->TXiCourant::Modifier(record.NumeroCoordonnees, &contact));
    const std::string faute =
        c.Existe ? "Le responsable numéro " + N(responsable) + " existe déjà sans espace"
                 : "Une des clés uniques du responsable numéro " + N(responsable) + " contient des espaces";
    EXPECT_EQ(Metiers(u"TXiResponsable", cCorriger),
              faute + "\r\nTrim sur clés uniques du responsable numéro " + N(responsable));
    EXPECT_EQ(Metiers(u"TXiResponsable", cVerifier), "");
    responsables->LireArticle(responsable, record);
    EXPECT_EQ(Utf8V(record.Nom), Utf8V(c.NomApres));
    EXPECT_EQ(Utf8V(record.Prenoms), Utf8V(c.PrenomsApres));
    EXPECT_EQ(Utf8V(responsables->GetAdresse1(responsable)), Utf8V(c.Adresse1Apres));
  }
}

// A GEP division name that names no division (a part's name does not
// count) is emptied; an existing one is kept.
TEST_F(VerificationsPersonnes, DivisionGEPDEleve) {
  TXiEleve* eleves = B()->XiEleve();
  TXiDivisionGEP* divisions = B()->XiDivisionGEP();
  TypeDivisionGEP partie{};
  partie.Nom = u"Partie seule";
  partie.Partie = true;
  partie.NumeroEtablissementBase = B()->XiEtablissementBase()->GetEtablissementPrincipal();
  partie.NumeroContrat = Dernier(B()->XiContrat());
  if (partie.NumeroContrat == 0) {
    TypeContrat contrat;
    B()->XiContrat()->InitialiserArticle(contrat);
    partie.NumeroContrat = B()->XiContrat()->Creer(contrat);
  }
  ASSERT_NE(partie.NumeroContrat, 0u);
  ASSERT_NE(divisions->Creer(partie), 0u);
  TypeDivisionGEP division = partie;
  division.Nom = u"Division connue";
  division.Partie = false;
  ASSERT_NE(divisions->Creer(division), 0u);
  struct TCas {
    const char* Nom;
    const char16_t* Division;
    bool Faute;
  };
  const TCas cas[] = {
      {"inconnue", u"Division inconnue", true},
      {"nom d'une partie", u"Partie seule", true},
      {"connue", u"Division connue", false},
  };
  const std::vector<uint32_t> choisis = ElevesOrdinaires(std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    SCOPED_TRACE(c.Nom);
    const uint32_t eleve = choisis[i];
    ASSERT_NE(eleve, 0u);
    TypeEleve record;
    eleves->LireArticle(eleve, record);
    record.NomDivisionGEP = c.Division;
    ASSERT_TRUE(eleves->TXiCourant::Modifier(eleve, &record));
    const std::string attendu =
        c.Faute ? "NomDivisionGEP incorrect pour l'élève numéro " + N(eleve) + "\r\nModification article effectuée"
                : "";
    EXPECT_EQ(Metiers(u"TXiEleve", cCorriger), attendu);
    EXPECT_EQ(Metiers(u"TXiEleve", cVerifier), "");
    eleves->LireArticle(eleve, record);
    EXPECT_EQ(Utf8V(record.NomDivisionGEP), c.Faute ? "" : Utf8V(c.Division));
  }
}

// Class memberships taken in (DateFin, class) order: a membership that does
// not start after the end of the one before it is listed with it, in
// number order, one line each; an end without date has no text. Nothing is
// repaired: 13 reports only, and 12 finds the same.
TEST_F(VerificationsPersonnes, ClassesDEleve) {
  TXiRelationRessourceEleve* relations = B()->XiRelationRessourceEleve();
  TDynArray<uint32_t> classes;
  B()->XiClasse()->GetNumerosArticles(classes);
  ASSERT_GE(classes.Length(), 4);
  const auto nomClasse = [&](int32_t AIndice) {
    TypeClasse classe;
    B()->XiClasse()->LireArticle(classes[AIndice], classe);
    return Utf8V(classe.Nom);
  };
  const TDateTime d0 = EncodeDate(2026, 9, 1);
  struct TPeriode {
    int32_t Classe;  // index among the classes, from 1
    TDateTime Debut, Fin;
  };
  struct TCas {
    const char* Nom;
    std::vector<TPeriode> Periodes;  // created in this order
    std::vector<size_t> Listees;     // the periods listed
  };
  const TCas cas[] = {
      {"la deuxième déborde sur la troisième",
       {{1, d0, d0 + 30}, {2, d0 + 31, d0 + 60}, {3, d0 + 60, d0 + 90}},
       {1, 2}},
      {"la troisième créée finit avant les autres",
       {{1, d0 + 51, d0 + 90}, {2, d0, d0 + 50}, {3, d0, d0 + 10}},
       {1, 2}},
      {"une fin sans date", {{1, d0, d0 + 30}, {2, d0 + 20, CDateFinOuverte}}, {0, 1}},
      {"bout à bout", {{1, d0, d0 + 30}, {2, d0 + 31, d0 + 60}, {3, d0 + 61, d0 + 90}}, {}},
  };
  const std::vector<uint32_t> choisis = ElevesOrdinaires(std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    SCOPED_TRACE(c.Nom);
    const uint32_t eleve = choisis[i];
    const TypeListeCardinal avant = relations->GetRelationsDeGenreDEleve(TypeGenreRessource::Classe, eleve);
    for (int32_t j = 0; j < avant.Count(); ++j) relations->Supprimer(avant.Element(j));
    std::vector<uint32_t> crees;
    for (const TPeriode& periode : c.Periodes) {
      TypeRelationRessourceEleve relation;
      relations->InitialiserArticle(relation);
      relation.NumeroEleve = eleve;
      relation.NumeroRessource = classes[periode.Classe];
      relation.DateDebut = periode.Debut;
      relation.DateFin = periode.Fin;
      crees.push_back(relations->Creer(relation));
      ASSERT_NE(crees.back(), 0u);
    }
    std::string attendu;
    if (!c.Listees.empty()) {
      attendu = "L'élève " + NomEleve(eleve, MNP_Nom_Prenoms) + " est dans plusieurs classes à la même date : ";
      for (const size_t listee : c.Listees) {
        const TPeriode& periode = c.Periodes[listee];
        attendu += " \r\n Relation " + N(crees[listee]) + " : " + Jour(periode.Debut) + " - " +
                   (periode.Fin == CDateFinOuverte ? "" : Jour(periode.Fin)) + " -> " + nomClasse(periode.Classe);
      }
      attendu += " (Table TXiEleve ArticleNumero " + N(eleve) + ")";
    }
    EXPECT_EQ(Metiers(u"TXiEleve", cCorriger), attendu);
    EXPECT_EQ(Metiers(u"TXiEleve", cVerifier), attendu);
    EXPECT_EQ(relations->GetRelationsDeGenreDEleve(TypeGenreRessource::Classe, eleve).Count(),
              static_cast<int32_t>(c.Periodes.size()));
    // The pupil is left without memberships that would speak again below.
    for (const uint32_t relation : crees) relations->Supprimer(relation);
  }
}

// An exit date before the end of the last class of the year is carried
// over to the memberships by the pupils' service; a later or equal one is
// fine; a refusal is reported with the service's text, and the pupil stays
// as he was.
TEST_F(VerificationsPersonnes, DateSortieEtabDEleve) {
  TXiEleve* eleves = B()->XiEleve();
  TXiRelationRessourceEleve* relations = B()->XiRelationRessourceEleve();
  const TParametresAnnee* annee = B()->ParametresAnnee();
  const auto finDerniereClasse = [&](uint32_t AEleve) {
    return B()->RequetesEleve()->DateFinDerniereClasse(AEleve, annee->GetPremiereDate(), annee->GetDerniereDate());
  };
  struct TCas {
    const char* Nom;
    int32_t Decalage;  // exit date minus the end of the last class, in days
    bool Refus;
  };
  const TCas cas[] = {
      {"plus tard", 10, false},
      {"le même jour", 0, false},
      {"plus tôt", -30, false},
      {"plus tôt, refusé", -30, true},
  };
  const std::vector<uint32_t> choisis = ElevesOrdinaires(std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    SCOPED_TRACE(c.Nom);
    const uint32_t eleve = choisis[i];
    const TDateTime fin = finDerniereClasse(eleve);
    ASSERT_GT(fin, 0) << "une classe dans l'année";
    TypeEleve record;
    eleves->LireArticle(eleve, record);
    record.DateSortieEtablissement = fin + c.Decalage;
    ASSERT_TRUE(eleves->TXiCourant::Modifier(eleve, &record));
    if (c.Refus) Refuser<IServiceEleve>();
    const std::string standard = " (Table TXiEleve ArticleNumero " + N(eleve) + ")";
    const std::string faute = "La date de sortie de l'établissement de l'élève " + NomEleve(eleve, MNP_Nom_Prenom) +
                              " (" + Jour(fin + c.Decalage) +
                              ") est différente de celle de sortie de la dernière classe de l'élève (" + Jour(fin) +
                              ")." + standard;
    AttendreCorrection(
        u"TXiEleve", c.Decalage >= 0 ? "" : faute,
        c.Refus ? "Erreur abstraite" + standard
                : "date de sortie de classe corriée pour l'élève " + NomEleve(eleve, MNP_Nom_Prenom) + standard,
        c.Refus);
    if (c.Decalage < 0 && c.Refus) {
      EXPECT_EQ(finDerniereClasse(eleve), fin);
    } else if (c.Decalage < 0) {
      eleves->LireArticle(eleve, record);
      EXPECT_GE(record.DateSortieEtablissement, fin + c.Decalage);
      EXPECT_LE(finDerniereClasse(eleve), record.DateSortieEtablissement);
    }
    // Gone from the school, the pupil speaks no more below.
    const TypeListeCardinal siennes = relations->GetRelationsDEleve(eleve);
    for (int32_t j = 0; j < siennes.Count(); ++j) relations->Supprimer(siennes.Element(j));
  }
}

// A NumeroIndividu that no base establishment's GEP teachers hold is
// emptied; one held in the second base establishment only is known; a
// refusal of the teachers' service is reported and nothing else is done.
TEST_F(VerificationsPersonnes, NumeroIndividuDeProfesseur) {
  TXiProfesseur* professeurs = B()->XiProfesseur();
  TXiEtablissementBase* etablissementsBase = B()->XiEtablissementBase();
  const uint32_t principal = etablissementsBase->GetEtablissementPrincipal();
  ASSERT_NE(principal, 0u);
  TypeEtablissement etablissement;
  B()->XiEtablissement()->InitialiserArticle(etablissement);
  etablissement.Nom = u"Second établissement";
  const uint32_t autre = B()->XiEtablissement()->Creer(etablissement);
  ASSERT_NE(autre, 0u);
  TypeEtablissementBase second;
  etablissementsBase->LireArticle(principal, second);
  second.Rang = Et_Secondaire;
  second.NumeroEtablissement = autre;
  const uint32_t numeroSecond = etablissementsBase->Creer(second);
  ASSERT_NE(numeroSecond, 0u);
  const auto professeurGEP = [&](uint32_t AEtablissement, const char16_t* ANumero) {
    TypeProfesseurGEP gep;
    B()->XiProfesseurGEP()->InitialiserArticle(gep);
    gep.NumeroIndividu = ANumero;
    gep.Nom = u"GEP";
    gep.Prenom = ANumero;
    gep.NumeroEtablissementBase = AEtablissement;
    ASSERT_NE(B()->XiProfesseurGEP()->Creer(gep), 0u);
  };
  professeurGEP(principal, u"111111");
  professeurGEP(numeroSecond, u"222222");
  struct TCas {
    const char* Nom;
    const char16_t* Numero;
    bool Faute;
    bool Refus;
  };
  const TCas cas[] = {
      {"vide", u"", false, false},
      {"connu du principal", u"111111", false, false},
      {"connu du second seulement", u"222222", false, false},
      {"inconnu", u"333333", true, false},
      {"inconnu, refusé", u"444444", true, true},
  };
  const std::vector<uint32_t> choisis = ProfesseursOrdinaires(std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    SCOPED_TRACE(c.Nom);
    const uint32_t professeur = choisis[i];
    TypeProfesseur record;
    professeurs->LireArticle(professeur, record);
    record.NumeroIndividu = c.Numero;
    ASSERT_TRUE(professeurs->TXiCourant::Modifier(professeur, &record));
    if (c.Refus) Refuser<IServiceProfesseur>();
    const std::string faute =
        "NumeroIndividu non vide et non connu dans la table des professeurs STS numéro " + N(professeur);
    AttendreCorrection(
        u"TXiProfesseur", c.Faute ? faute : "",
        c.Refus ? "Modification article impossible" : "Correction NumeroIndividu pour  numéro " + N(professeur),
        c.Refus);
    professeurs->LireArticle(professeur, record);
    EXPECT_TRUE(professeurs->ArticleExiste(professeur));
    EXPECT_EQ(Utf8V(record.NumeroIndividu), c.Faute && !c.Refus ? "" : Utf8V(c.Numero));
    // The refused number goes before the next case.
    record.NumeroIndividu.clear();
    ASSERT_TRUE(professeurs->TXiCourant::Modifier(professeur, &record));
  }
}

// A teacher who left with the same names, case and diacritics aside, is
// reported; nothing is repaired.
TEST_F(VerificationsPersonnes, UniciteFonctionnelleDeProfesseur) {
  TXiProfesseur* professeurs = B()->XiProfesseur();
  TXiProfesseurHistorique* historiques = B()->XiProfesseurHistorique();
  struct TCas {
    const char* Nom;
    const char16_t* NomProfesseur;
    const char16_t* PrenomProfesseur;
    const char16_t* NomHistorique;
    const char16_t* PrenomHistorique;
    bool Faute;
  };
  const TCas cas[] = {
      {"mêmes noms", u"VERIFMARTINEZ", u"Zoé", u"VERIFMARTINEZ", u"Zoé", true},
      {"casse et accents", u"VÉRIFLÉVÊQUE", u"Anaïs", u"verifleveque", u"anais", true},
      {"autre prénom", u"VERIFROUSSEAUX", u"Paul", u"VERIFROUSSEAUX", u"Pierre", false},
  };
  const uint32_t professeur = ProfesseursOrdinaires(1)[0];
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeProfesseur record;
    professeurs->LireArticle(professeur, record);
    record.Nom = c.NomProfesseur;
    record.Prenom = c.PrenomProfesseur;
    ASSERT_TRUE(professeurs->TXiCourant::Modifier(professeur, &record));
    TypeProfesseurHistorique historique;
    historiques->InitialiserArticle(historique);
    historique.Nom = c.NomHistorique;
    historique.Prenom = c.PrenomHistorique;
    const uint32_t numeroHistorique = historiques->Creer(historique);
    ASSERT_NE(numeroHistorique, 0u);
    const std::string attendu =
        c.Faute ? "Erreur doublon sur le nom Professeur historique/Professeur (Table TXiProfesseur ArticleNumero " +
                      N(professeur) + ")"
                : "";
    EXPECT_EQ(Metiers(u"TXiProfesseur", cCorriger), attendu);
    EXPECT_EQ(Metiers(u"TXiProfesseur", cVerifier), attendu);
    EXPECT_TRUE(historiques->ArticleExiste(numeroHistorique));
    historiques->Supprimer(numeroHistorique);
  }
}

// A teacher whose constraints article is gone gets a new default one from
// the teachers' service; a refusal is reported.
TEST_F(VerificationsPersonnes, CorrecteurContraintesDeProfesseur) {
  TXiProfesseur* professeurs = B()->XiProfesseur();
  const uint32_t professeur = ProfesseursOrdinaires(1)[0];
  const Chaine reference = u"TXiProfesseur : NumeroContraintes -> TXiContraintesProfesseur";
  const std::string entete =
      "---------------------------\r\nTABLE TXiProfesseur\r\n---------------------------\r\n"
      "Article numéro " +
      N(professeur) + " :  " + Utf8V(reference) + "\r\n";
  for (const bool refus : {false, true}) {
    SCOPED_TRACE(refus ? "refusé" : "corrigé");
    InjecterValeur(professeurs, professeur, u"NumeroContraintes", 0x0FFFFFF0u);
    if (refus) Refuser<IServiceProfesseur>();
    EXPECT_EQ(References(u"TXiProfesseur", cCorriger),
              entete + "   " + Utf8V(reference) + " - Modification article " + (refus ? "impossible" : "effectuée") +
                  " (Table TXiProfesseur ArticleNumero " + N(professeur) + ")\r\n");
    const uint32_t contraintes = LireValeur(professeurs, professeur, u"NumeroContraintes");
    if (refus) {
      EXPECT_EQ(contraintes, 0x0FFFFFF0u);
    } else {
      EXPECT_TRUE(B()->XiContraintesProfesseur()->ArticleExiste(contraintes));
      EXPECT_EQ(References(u"TXiProfesseur", cVerifier), "");
    }
  }
}

// An SMS flag that is neither 0 nor 1 becomes True when the guardian's
// contact record has a mobile number, else False; a refusal is reported
// and the guardian is kept.
TEST_F(VerificationsPersonnes, SMSAutoriseDeResponsable) {
  TXiResponsable* responsables = B()->XiResponsable();
  TXiCoordonnees* coordonnees = B()->XiCoordonnees();
  struct TCas {
    const char* Nom;
    uint8_t Octet;
    const char16_t* Portable;
    bool Refus;
    uint8_t Apres;
  };
  const TCas cas[] = {
      {"2 sans portable", 2, u"", false, 0},
      {"255 avec portable", 255, u"0612345678", false, 1},
      {"1 reste", 1, u"", false, 1},
      {"2, refusé", 2, u"0612345678", true, 2},
  };
  // One guardian for every case: each leaves him with a flag of 0 or 1.
  const uint32_t responsable = ResponsablesAvecCoordonnees(1)[0];
  IPtr<IServiceResponsable> reel;
  ServiceTrv_Responsable::ServiceResponsable(B()->Services(), reel);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeResponsable record;
    responsables->LireArticle(responsable, record);
    TypeCoordonnees contact;
    coordonnees->LireArticle(record.NumeroCoordonnees, contact);
    contact.SMSAutorise = Boolean::DepuisOctet(c.Octet);
    contact.TelephonePortable.Numero = c.Portable;
    ASSERT_TRUE(coordonnees->TXiCourant::Modifier(record.NumeroCoordonnees, &contact));
    if (c.Refus) Refuser<IServiceResponsable>();
    const std::string faute =
        "Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro " + N(responsable);
    AttendreCorrection(u"TXiResponsable", c.Octet <= 1 ? "" : faute,
                       c.Refus ? "Modification article impossible"
                               : "Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro " + N(responsable),
                       c.Refus);
    ASSERT_TRUE(responsables->ArticleExiste(responsable));
    TypeCoordonnees apres;
    responsables->GetCoordonnees(responsable, apres);
    EXPECT_EQ(apres.SMSAutorise.Octet, c.Apres);
    if (c.Refus) {
      contact.SMSAutorise = false;
      ASSERT_TRUE(coordonnees->TXiCourant::Modifier(record.NumeroCoordonnees, &contact));
    }
  }

  // A service that takes the flag and writes nothing: the guardian, still
  // at fault after his repair, is deleted by the base's guardians' service.
  auto* sansEffet = new TServiceResponsableSansEffet(reel);
  const IPtr<IInterface> garde(sansEffet->CommeService());
  B()->Services()->SetProxy(IServiceResponsable::IID, sansEffet->CommeService());
  TypeResponsable record;
  responsables->LireArticle(responsable, record);
  TypeCoordonnees contact;
  coordonnees->LireArticle(record.NumeroCoordonnees, contact);
  contact.SMSAutorise = Boolean::DepuisOctet(3);
  ASSERT_TRUE(coordonnees->TXiCourant::Modifier(record.NumeroCoordonnees, &contact));
  const std::string faute =
      "Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro " + N(responsable);
  EXPECT_EQ(Metiers(u"TXiResponsable", cCorriger),
            faute + "\r\nValeur Coordonnee.SMSAutorise corrigée pour le responsable numéro " + N(responsable) + "\r\n" +
                faute + "\r\nSuppression du Responsable numéro " + N(responsable));
  EXPECT_FALSE(responsables->ArticleExiste(responsable));
  EXPECT_EQ(sansEffet->Suppressions, 1);
}

// A contact record nobody refers to is deleted; one two articles share is
// reported once and kept (12 says it again).
TEST_F(VerificationsPersonnes, UnSeulReferencementDeCoordonnees) {
  TXiCoordonnees* coordonnees = B()->XiCoordonnees();
  TypeCoordonnees contact;
  coordonnees->InitialiserArticle(contact);
  contact.Adresse1 = u"1 rue de Nulle Part";
  const uint32_t orphelin = coordonnees->Creer(contact);
  ASSERT_NE(orphelin, 0u);
  EXPECT_EQ(Metiers(u"TXiCoordonnees", cCorriger),
            "Article n'est pas référencé !!! (Table TXiCoordonnees ArticleNumero " + N(orphelin) + ")");
  EXPECT_FALSE(coordonnees->ArticleExiste(orphelin));
  EXPECT_EQ(Metiers(u"TXiCoordonnees", cVerifier), "");

  // A teacher without contact record is given a guardian's.
  TXiProfesseur* professeurs = B()->XiProfesseur();
  TDynArray<uint32_t> numeros;
  professeurs->GetNumerosArticles(numeros);
  uint32_t professeur = 0;
  for (int32_t i = 0; i < numeros.Length() && professeur == 0; ++i)
    if (LireValeur(professeurs, numeros[i], u"NumeroCoordonnees") == 0) professeur = numeros[i];
  ASSERT_NE(professeur, 0u) << "un professeur sans coordonnées";
  const uint32_t partage = LireValeur(B()->XiResponsable(), ResponsablesAvecCoordonnees(1)[0], u"NumeroCoordonnees");
  ASSERT_TRUE(coordonnees->ArticleExiste(partage));
  InjecterValeur(professeurs, professeur, u"NumeroCoordonnees", partage);
  const std::string attendu =
      "Article est trop référencé !!! Il faut penser à mettre dans le ModifierCoordonnees des tables référencantes "
      "pour empêcher le multiréférencement (Table TXiCoordonnees ArticleNumero " +
      N(partage) + ")";
  EXPECT_EQ(Metiers(u"TXiCoordonnees", cCorriger), attendu);
  EXPECT_EQ(Metiers(u"TXiCoordonnees", cVerifier), attendu);
  EXPECT_TRUE(coordonnees->ArticleExiste(partage));
  InjecterValeur(professeurs, professeur, u"NumeroCoordonnees", 0);

  // A refused deletion is reported, the record kept.
  const uint32_t garde = coordonnees->Creer(contact);
  ASSERT_NE(garde, 0u);
  Refuser<IServiceCoordonnees>();
  const std::string nonReference =
      "Article n'est pas référencé !!! (Table TXiCoordonnees ArticleNumero " + N(garde) + ")";
  EXPECT_EQ(Metiers(u"TXiCoordonnees", cCorriger),
            nonReference + "\r\nSuppression article impossible (Erreur abstraite)");
  EXPECT_EQ(Metiers(u"TXiCoordonnees", cVerifier), nonReference);
  EXPECT_TRUE(coordonnees->ArticleExiste(garde));
}

// Of two civilities of origin OCC_Pre_Madame, the first examined becomes a
// user civility, silently; the other keeps the origin.
TEST_F(VerificationsPersonnes, OriginesCreationsUniquesDeCivilite) {
  TXiCivilite* civilites = B()->XiCivilite();
  const auto deLOrigine = [&](TypeOrigineCreationCivilite AOrigine) {
    std::vector<uint32_t> trouvees;
    TDynArray<uint32_t> numeros;
    civilites->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TypeCivilite civilite;
      civilites->LireArticle(numeros[i], civilite);
      if (civilite.OrigineCreation == AOrigine) trouvees.push_back(numeros[i]);
    }
    return trouvees;
  };
  // The built-in one, made when the base has none.
  std::vector<uint32_t> madames = deLOrigine(OCC_Pre_Madame);
  TypeCivilite civilite;
  if (madames.empty()) {
    civilites->InitialiserArticle(civilite);
    civilite.Nom = u"Madame";
    civilite.OrigineCreation = OCC_Pre_Madame;
    madames.push_back(civilites->Creer(civilite));
    ASSERT_NE(madames[0], 0u);
  }
  ASSERT_EQ(madames.size(), 1u);
  civilites->InitialiserArticle(civilite);
  civilite.Nom = u"Madame bis";
  const uint32_t seconde = civilites->Creer(civilite);
  ASSERT_NE(seconde, 0u);
  ASSERT_GT(seconde, madames[0]);
  // Written below the table (its index of built-in origins holds one
  // civility per origin), as an old base may hold it.
  const_cast<TypeCivilite*>(static_cast<const TypeCivilite*>(civilites->RecordDeNumero(seconde)))->OrigineCreation =
      OCC_Pre_Madame;
  EXPECT_EQ(Metiers(u"TXiCivilite", cCorriger),
            "Trop d'articles preexistants de type OCC_Pre_Madame !!! (Table TXiCivilite ArticleNumero " +
                N(madames[0]) + ")");
  EXPECT_EQ(Metiers(u"TXiCivilite", cVerifier), "");
  EXPECT_EQ(deLOrigine(OCC_Pre_Madame), std::vector<uint32_t>{seconde});
  civilites->LireArticle(madames[0], civilite);
  EXPECT_EQ(civilite.OrigineCreation, OCC_Utilisateur);

  // A refusal of the civilities' service is reported; both keep the origin.
  const_cast<TypeCivilite*>(static_cast<const TypeCivilite*>(civilites->RecordDeNumero(madames[0])))->OrigineCreation =
      OCC_Pre_Madame;
  Refuser<IServiceCivilite>();
  const std::string faute = "Trop d'articles preexistants de type OCC_Pre_Madame !!! (Table TXiCivilite ArticleNumero ";
  EXPECT_EQ(Metiers(u"TXiCivilite", cCorriger),
            faute + N(madames[0]) + ")\r\nModification article impossible (Erreur abstraite)\r\n" + faute + N(seconde) +
                ")\r\nModification article impossible (Erreur abstraite)");
  EXPECT_EQ(deLOrigine(OCC_Pre_Madame), (std::vector<uint32_t>{madames[0], seconde}));
}

// A family whose kinds hold none of classes, pupils, subjects, teachers or
// rooms is deleted.
TEST_F(VerificationsPersonnes, GenreFamille) {
  TXiFamille* familles = B()->XiFamille();
  struct TCas {
    const char* Nom;
    TypeGenresFamille Genres;
    bool Faute;
  };
  const TCas cas[] = {
      {"groupes seuls", {FAM_Groupe}, true},
      {"cours seuls", {FAM_Cours}, true},
      {"groupes et cours", {FAM_Groupe, FAM_Cours}, true},
      {"aucun", {}, true},
      {"groupes et salles", {FAM_Groupe, FAM_Salle}, false},
      {"élèves", {FAM_Eleve}, false},
  };
  int32_t rang = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeFamille famille{};
    famille.Nom = u"Famille " + IntToStr(++rang);
    famille.GenresFamille = c.Genres;
    const uint32_t numero = familles->Creer(famille);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(Metiers(u"TXiFamille", cCorriger), c.Faute ? "GenreFamille incorrect pour la Famille numéro " +
                                                               N(numero) + "\r\nSuppression article effectuée"
                                                         : "");
    EXPECT_EQ(Metiers(u"TXiFamille", cVerifier), "");
    EXPECT_EQ(familles->ArticleExiste(numero), !c.Faute);
  }
}

// A family link whose family is not its sub-family's is deleted.
TEST_F(VerificationsPersonnes, CoherenceFamille) {
  TypeFamille famille{};
  famille.Nom = u"Classes A";
  famille.GenresFamille = {FAM_Classe};
  const uint32_t premiere = B()->XiFamille()->Creer(famille);
  famille.Nom = u"Classes B";
  const uint32_t seconde = B()->XiFamille()->Creer(famille);
  ASSERT_NE(premiere, 0u);
  ASSERT_NE(seconde, 0u);
  TypeSousFamille sousFamille{};
  sousFamille.Nom = u"Sous-famille A";
  sousFamille.NumeroFamille = premiere;
  const uint32_t sous = B()->XiSousFamille()->Creer(sousFamille);
  ASSERT_NE(sous, 0u);
  TDynArray<uint32_t> classes;
  B()->XiClasse()->GetNumerosArticles(classes);
  ASSERT_GE(classes.Length(), 3);
  struct TCas {
    const char* Nom;
    uint32_t Famille;
    bool Faute;
  };
  const TCas cas[] = {{"famille de la sous-famille", premiere, false}, {"autre famille", seconde, true}};
  int32_t rang = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeRelationFamille relation{};
    relation.GenreFamilleElement = FAM_Classe;
    relation.NumeroElement = classes[++rang];
    relation.NumeroFamille = c.Famille;
    relation.NumeroSousFamille = sous;
    const uint32_t numero = B()->XiRelationFamille()->Creer(relation);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(Metiers(u"TXiRelationFamille", cCorriger),
              c.Faute ? "Incohérence numeroFamille pour la Relation Famille numéro " + N(numero) +
                            "\r\nSuppression article effectuée"
                      : "");
    EXPECT_EQ(Metiers(u"TXiRelationFamille", cVerifier), "");
    EXPECT_EQ(B()->XiRelationFamille()->ArticleExiste(numero), !c.Faute);
  }
}

}  // namespace VerificationsTrv_PersonnesTest
