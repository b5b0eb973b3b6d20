// The report-card fixture of the generated base (BulletinsEssai.cpp, whose
// table of hand-checked values these rows must match) whatever the seed, and
// the realistic school around it: twelve services a class, trimesters for
// the collège and semesters for the lycée, the marks of each period.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace BulletinsEssaiTest {

namespace {

namespace fs = std::filesystem;
using namespace GenerateurBaseScolaire;

// Every row of a table, read, in number order.
template <class TRecord, class TTable>
std::vector<std::pair<uint32_t, TRecord>> Lignes(TTable& ATable) {
  std::vector<std::pair<uint32_t, TRecord>> lignes;
  for (uint32_t n = 1; n <= ATable.PlusGrandNumero(); ++n) {
    TRecord ligne;
    if (ATable.ArticleExiste(n) && ATable.TryLireArticle(n, ligne)) lignes.emplace_back(n, ligne);
  }
  return lignes;
}

// Hundredths of a mark, the special codes as -1 to -7.
int32_t Centiemes(TypeNote ANote) {
  if (!Type_Note::EstNoteNumerique(ANote)) return static_cast<int16_t>(ANote);
  return (ANote >> 8) * 100 + (ANote & 0xFF);
}

class BaseBulletins : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { PreparerProgramme(); }
  void SetUp() override {
    char modele[] = "/tmp/bulletins-essai-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FDossier = modele;
  }
  void TearDown() override {
    FRelue.reset();
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }
  TBaseXiVlm& Generer(uint32_t AGraine) {
    TOptionsGeneration options;
    options.Graine = AGraine;
    options.Taille = TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8((FDossier / ("base" + std::to_string(AGraine) + ".vlm")).string());
    ::GenerateurBaseScolaire::Generer(options);
    FRelue = std::make_unique<TBaseScolaireRelue>(options.Sortie, 0);
    return *FRelue->Base();
  }

  uint32_t Classe(TBaseXiVlm& B, ChaineVue ANom) {
    for (const auto& [numero, classe] : Lignes<TypeClasse>(*B.XiClasse()))
      if (classe.Nom == ANom) return numero;
    return 0;
  }
  // The class's pupils in the order the generator made them.
  std::vector<uint32_t> Eleves(TBaseXiVlm& B, uint32_t AClasse) {
    std::vector<uint32_t> eleves;
    for (const auto& [numero, lien] : Lignes<TypeRelationRessourceEleve>(*B.XiRelationRessourceEleve()))
      if (lien.GenreRessource == TypeGenreRessource::Classe && lien.NumeroRessource == AClasse)
        eleves.push_back(lien.NumeroEleve);
    std::sort(eleves.begin(), eleves.end());
    return eleves;
  }
  // The service of the class in the subject of that code.
  uint32_t Service(TBaseXiVlm& B, uint32_t AClasse, ChaineVue ACode) {
    for (const auto& [numero, service] : Lignes<TypeService>(*B.XiService())) {
      TypeMatiere matiere;
      if (service.NumeroClasse == AClasse && service.GenreService == GS_Matiere &&
          B.XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere) && matiere.Code == ACode)
        return numero;
    }
    return 0;
  }
  // The pupil's marks in the service's assessments, in hundredths.
  std::vector<int32_t> Notes(TBaseXiVlm& B, uint32_t AEleve, uint32_t AService) {
    std::vector<int32_t> notes;
    const TypeListeCardinal devoirs = B.XiDevoir()->NumerosDevoirsDeService(AService);
    for (int32_t d = 0; d < devoirs.Count(); ++d) {
      const uint32_t numero = B.XiNoteDEleve()->NumeroNote(devoirs.Element(d), AEleve);
      TypeNoteDEleve note;
      if (numero != 0 && B.XiNoteDEleve()->TryLireArticle(numero, note)) notes.push_back(Centiemes(note.Note));
    }
    return notes;
  }

  fs::path FDossier;
  std::unique_ptr<TBaseScolaireRelue> FRelue;
};

TEST_F(BaseBulletins, LesValeursCalculeesALaMainOntLeursLignesQuelleQueSoitLaGraine) {
  for (const uint32_t graine : {3u, 11u}) {
    SCOPED_TRACE(graine);
    TBaseXiVlm& b = Generer(graine);
    const uint32_t sixiemeA = Classe(b, u"6A");
    const uint32_t troisiemeA = Classe(b, u"3A");
    ASSERT_NE(sixiemeA, 0u);
    ASSERT_NE(troisiemeA, 0u);
    const std::vector<uint32_t> eleves = Eleves(b, sixiemeA);
    ASSERT_GE(eleves.size(), 10u);
    const uint32_t t1 = b.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1);
    const uint32_t t2 = b.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre2);

    // AP: the five averages of the three bands, the special codes.
    const uint32_t ap = Service(b, sixiemeA, u"AP");
    ASSERT_NE(ap, 0u);
    TypeService service;
    b.XiService()->LireArticle(ap, service);
    EXPECT_EQ(service.OrdreRegroupement, 0u);
    EXPECT_NE(service.NumeroSurMatiere, 0u);
    const std::map<size_t, int32_t> notesAP = {{0, 2000}, {1, 1200}, {3, 1199}, {4, 800}, {5, 799},
                                               {2, -3},   {6, -4},   {7, -5},   {8, -6}, {9, -7}};
    for (size_t rang = 0; rang < eleves.size(); ++rang) {
      const auto attendue = notesAP.find(rang);
      EXPECT_EQ(Notes(b, eleves[rang], ap),
                attendue == notesAP.end() ? std::vector<int32_t>{} : std::vector<int32_t>{attendue->second})
          << "rang " << rang;
    }

    // THEA: 12.25 and 12.24, the assessment published after the clock, the
    // 2.5 credits.
    const uint32_t theatre = Service(b, sixiemeA, u"THEA");
    ASSERT_NE(theatre, 0u);
    EXPECT_EQ(Notes(b, eleves[0], theatre), (std::vector<int32_t>{1225, 1225}));
    EXPECT_EQ(Notes(b, eleves[1], theatre), (std::vector<int32_t>{1224, 1224}));
    const TDateTime horloge = EncodeDate(2025, 11, 12) + EncodeTime(14, 30, 0, 0);
    int32_t publiesApres = 0;
    const TypeListeCardinal devoirs = b.XiDevoir()->NumerosDevoirsDeService(theatre);
    for (int32_t d = 0; d < devoirs.Count(); ++d) {
      TypeDevoir devoir;
      b.XiDevoir()->LireArticle(devoirs.Element(d), devoir);
      publiesApres += devoir.DatePublication > horloge && devoir.DateDevoir < horloge ? 1 : 0;
    }
    EXPECT_EQ(publiesApres, 1);
    const uint32_t lienTheatre = b.XiRelationPeriodeNotationService()->NumeroRelation(t1, theatre);
    TypeRelationPeriodeNotationService relation;
    ASSERT_TRUE(b.XiRelationPeriodeNotationService()->TryLireArticle(lienTheatre, relation));
    EXPECT_EQ(relation.NombreECTS, 2500);
    int32_t ects = 0;
    for (const auto& [numero, ligne] : Lignes<TypeECTSEleve>(*b.XiECTSEleve()))
      if (ligne.NumeroEleve == eleves[0] && ligne.NumeroRelationPeriodeNotationService == lienTheatre)
        ects = ligne.NbECTS;
    EXPECT_EQ(ects, 2500);

    // The report card of every column but the ECTS credits (a collège
    // delivers none), published for trimester 1 before the clock and for
    // trimester 2 after it.
    for (const auto& [periode, publication] : {std::pair{t1, EncodeDate(2025, 11, 10)},
                                               std::pair{t2, EncodeDate(2026, 3, 16)}}) {
      TypeRelationPeriodeNotationClasse lien;
      ASSERT_TRUE(b.XiRelationPeriodeNotationClasse()->TryLireArticle(
          b.XiRelationPeriodeNotationClasse()->NumeroRelation(sixiemeA, periode), lien));
      EXPECT_EQ(lien.DatePublicationBulletin, publication);
      TypeBulletin bulletin;
      ASSERT_TRUE(b.XiBulletin()->TryLireArticle(lien.NumeroBulletin, bulletin));
      EXPECT_EQ(bulletin.Nom, u"Bulletin essai");
      EXPECT_TRUE(bulletin.AfficherNbPointsEleve && bulletin.AfficherRepartitionMoyenne_Classe);
      EXPECT_FALSE(bulletin.AfficherECTS);
      for (const TypeIntituleBulletin& generale : bulletin.AppreciationsGenerales) EXPECT_TRUE(generale.Affiche);
    }

    // General appreciations of ranks 1 to 7 and the mention.
    std::set<uint32_t> rangs;
    for (const auto& [numero, ligne] : Lignes<TypeAppreciation>(*b.XiAppreciation()))
      if (ligne.NumeroEleve == eleves[0] && ligne.NumeroService == 0 && ligne.NumeroPeriodeNotation == t1)
        rangs.insert(ligne.Rang);
    EXPECT_EQ(rangs, (std::set<uint32_t>{1, 2, 3, 4, 5, 6, 7}));
    Chaine mention;
    for (const auto& [numero, ligne] : Lignes<TypeRelationPeriodeNotationEleve>(*b.XiRelationPeriodeNotationEleve())) {
      TypeMention ligneMention;
      if (ligne.NumeroEleve == eleves[0] && ligne.NumeroPeriodeNotation == t1 &&
          b.XiMention()->TryLireArticle(ligne.NumeroMention, ligneMention))
        mention = ligneMention.Libelle;
    }
    EXPECT_EQ(mention, u"Encouragements");
    // 6A's principal teacher enters them on the web.
    {
      TypeClasse ligneClasse;
      b.XiClasse()->LireArticle(sixiemeA, ligneClasse);
      TypeProfesseur principal;
      b.XiProfesseur()->LireArticle(ligneClasse.NumeroProfPrincipal, principal);
      TypeAutorisationProfesseur profil;
      b.XiAutorisationProfesseur()->LireArticle(principal.NumeroAutorisation, profil);
      EXPECT_TRUE(profil.AutInternet.AutProfPrincipal.SaisieAppGenerale);
    }

    // The brevet of 3A's first pupil: the disciplines, their coefficients
    // and his marks.
    TypeClasse classe;
    b.XiClasse()->LireArticle(troisiemeA, classe);
    TypeNiveau niveau;
    b.XiNiveau()->LireArticle(classe.NumeroNiveau, niveau);
    EXPECT_EQ(niveau.OrigineCreation, TypeOrigineCreationNiveau::OCN_Pre_3EME);
    EXPECT_TRUE(classe.PublierBrevet);
    EXPECT_EQ(classe.DatePublierBrevet, EncodeDate(2025, 11, 3));
    const uint32_t candidat = Eleves(b, troisiemeA).front();
    TypeEleve eleve;
    b.XiEleve()->LireArticle(candidat, eleve);
    ASSERT_NE(eleve.NumeroExamenScolaire, 0u);
    std::map<Chaine, std::pair<uint32_t, bool>> disciplines;
    for (const auto& [numero, ligne] :
         Lignes<TypeRelationExamenScolaireMetaMatiere>(*b.XiRelationExamenScolaireMetaMatiere())) {
      TypeMetaMatiere meta;
      if (ligne.NumeroExamenScolaire == eleve.NumeroExamenScolaire &&
          b.XiMetaMatiere()->TryLireArticle(ligne.NumeroMetaMatiere, meta))
        disciplines[meta.Libelle] = {ligne.Coefficient, static_cast<bool>(ligne.Facultatif)};
    }
    const std::map<Chaine, std::pair<uint32_t, bool>> attendues = {{u"FRANCAIS", {0x100, false}},
                                                                   {u"MATHEMATIQUES", {0x200, false}},
                                                                   {u"HISTOIRE DES ARTS", {0x200, false}},
                                                                   {u"LATIN", {0x100, true}}};
    EXPECT_EQ(disciplines, attendues);
    for (const auto& [code, centiemes] : {std::pair{u"FRANC", 1300}, std::pair{u"MATHS", -3},
                                          std::pair{u"A-PLA", 1500}, std::pair{u"LCA", 1400}}) {
      const std::vector<int32_t> notes = Notes(b, candidat, Service(b, troisiemeA, code));
      ASSERT_FALSE(notes.empty()) << VersUtf8(Chaine(code));
      for (const int32_t note : notes) EXPECT_EQ(note, centiemes) << VersUtf8(Chaine(code));
    }
    int32_t voeux = 0;
    for (const auto& [numero, ligne] : Lignes<TypeOrientationEleve>(*b.XiOrientationEleve()))
      voeux += ligne.NumeroEleve == candidat && ligne.GenreOrientation == CO_DemandeFamilleT2 ? 1 : 0;
    EXPECT_EQ(voeux, 2);

    // His school-life files: a year and a day old, eleven months old, and
    // one of each of the four categories in the year, the health one
    // unpublished with an unpublished element.
    std::multiset<TDateTime> comportementsAnciens;
    std::set<uint32_t> categories;
    for (const auto& [numero, dossier] : Lignes<TypeDossier>(*b.XiDossier())) {
      if (dossier.NumeroEleve != eleves[0]) continue;
      if (dossier.DateDossier < EncodeDate(2025, 9, 1)) {
        EXPECT_EQ(dossier.GenreCategorieDossier, CD_Comportement);
        comportementsAnciens.insert(dossier.DateDossier);
        continue;
      }
      categories.insert(dossier.GenreCategorieDossier);
      if (dossier.GenreCategorieDossier != CD_Sante) continue;
      EXPECT_FALSE(dossier.PublicationWeb);
      const TCardinalDynArray elements = b.XiElementDossier()->NumerosElementsDeDossier(numero);
      ASSERT_EQ(elements.Length(), 1);
      TypeElementDossier element;
      b.XiElementDossier()->LireArticle(elements[0], element);
      EXPECT_EQ(element.GenreElement, GE_Absence);
      EXPECT_FALSE(element.PublicationWeb);
    }
    EXPECT_EQ(comportementsAnciens, (std::multiset<TDateTime>{EncodeDate(2024, 11, 11) + EncodeTime(14, 30, 0, 0),
                                                               EncodeDate(2024, 12, 12) + EncodeTime(14, 30, 0, 0)}));
    EXPECT_EQ(categories, (std::set<uint32_t>{CD_Comportement, CD_Sante, CD_Social, CD_Divers}));
    FRelue.reset();
  }
}

TEST_F(BaseBulletins, LEcoleADouzeServicesParClasseEtLesNotesDeChaquePeriode) {
  TBaseXiVlm& b = Generer(5);
  const uint32_t t[3] = {b.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1),
                         b.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre2),
                         b.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre3)};
  const uint32_t s[2] = {b.XiPeriodeNotation()->NumeroPeriodePredefinie(pnSemestre1),
                         b.XiPeriodeNotation()->NumeroPeriodePredefinie(pnSemestre2)};
  std::map<uint32_t, uint32_t> periodeDeDevoir;
  for (const auto& [numero, lien] : Lignes<TypeRelationDevoirService>(*b.XiRelationDevoirService()))
    periodeDeDevoir[lien.NumeroDevoir] = lien.NumeroPeriodeNotationPrincipale;
  // The classes the report-card fixture leaves aside keep the light marks.
  for (const char16_t* nom : {u"5A", u"4A", u"2A", u"1A", u"TA"}) {
    SCOPED_TRACE(VersUtf8(Chaine(nom)));
    const uint32_t classe = Classe(b, nom);
    ASSERT_NE(classe, 0u);
    TypeClasse ligne;
    b.XiClasse()->LireArticle(classe, ligne);
    const bool lycee = nom[0] == u'2' || nom[0] == u'1' || nom[0] == u'T';
    EXPECT_EQ(ligne.GenreNotation, lycee ? TypeGenreNotation::Semestrielle : TypeGenreNotation::Trimestrielle);
    std::vector<uint32_t> periodes = lycee ? std::vector<uint32_t>{s[0], s[1]} : std::vector<uint32_t>{t[0], t[1], t[2]};
    for (const uint32_t periode : periodes)
      EXPECT_NE(b.XiRelationPeriodeNotationClasse()->NumeroRelation(classe, periode), 0u);
    const uint32_t eleve = Eleves(b, classe).front();
    int32_t services = 0;
    const TypeListeCardinal numeros = b.XiService()->NumerosServicesDeClasse(classe, false);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      TypeService service;
      b.XiService()->LireArticle(numeros.Element(i), service);
      if (service.GenreService != GS_Matiere) continue;
      ++services;
      if (service.AfficherSousMatiere) continue;  // its marks are its sub-subjects'
      std::map<uint32_t, int32_t> notesParPeriode;
      const TypeListeCardinal devoirs = b.XiDevoir()->NumerosDevoirsDeService(numeros.Element(i));
      for (int32_t d = 0; d < devoirs.Count(); ++d)
        if (b.XiNoteDEleve()->NumeroNote(devoirs.Element(d), eleve) != 0)
          ++notesParPeriode[periodeDeDevoir[devoirs.Element(d)]];
      for (const uint32_t periode : periodes) EXPECT_GE(notesParPeriode[periode], 3) << numeros.Element(i);
      EXPECT_EQ(notesParPeriode.size(), periodes.size());
    }
    EXPECT_EQ(services, 12);
  }
}

}  // namespace

}  // namespace BulletinsEssaiTest
