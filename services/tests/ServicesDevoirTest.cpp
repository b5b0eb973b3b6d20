// The assessments on a small school base: the mean and spreads of an
// assessment from its marks (a table of cases in mark words), the teacher
// link's running sums moved as means and coefficients change, rebuilt from
// the link's assessments when a sum never held what is taken away, the
// setters' own rules (date and publication date, scale, coefficient of a
// locked assessment, the parameter block), the creations and the deletion's
// cascade. The mark, assessment-link and teacher-link services are
// recording doubles that do to the rows what those services do (the mark
// double calls the recomputation back when asked).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/TypesServices.h"
#include "services/marks/ImplServiceTrv_Devoir.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesDevoirTest {

using DoublesServicesEssai::Methode;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

constexpr TypeNote N(uint8_t AEntier, uint8_t ACentiemes = 0) { return Type_Note::ConstruireNote(AEntier, ACentiemes); }

class Devoirs : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceDevoir>(B.Liste(), &Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceDevoir>(B.Liste());
    SimulerNotes();
    SimulerLiens();
    SimulerRelationsProf();
    Niveau = CreerLigne<TypeNiveau>(*Base().XiNiveau(), [](TypeNiveau& A) { A.Libelle = u"6ème"; });
    TypeClasse classe{};
    classe.Nom = u"6A";
    classe.NumeroNiveau = Niveau;
    classe.Visible = true;
    Classe = LigneBrute(*Base().XiClasse(), classe);
    Meta = CreerLigne<TypeMetaMatiere>(*Base().XiMetaMatiere(), [](TypeMetaMatiere& A) { A.Libelle = u"FRANCAIS"; });
    const uint32_t martin = B.CreerProfesseur(u"MARTIN");
    ServiceA = CreerServiceDe(martin, u"FRA");
    ServiceB = CreerServiceDe(AutreProfesseur(martin, u"DURAND"), u"FRL");
    for (const char16_t* nom : {u"ALPHA", u"BETA", u"GAMMA", u"DELTA"}) Eleves.push_back(B.CreerEleve(nom, 0));
  }
  void TearDown() override {
    S.reset();
    LibererHorloge();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiDevoir& Xi() const { return *Base().XiDevoir(); }
  TXiNoteDEleve& Notes() const { return *Base().XiNoteDEleve(); }
  TXiRelationProfMetaMatiere& RelationsProf() const { return *Base().XiRelationProfMetaMatiere(); }

  // A second teacher, sharing the first one's permissions profile and status.
  uint32_t AutreProfesseur(uint32_t AModele, const Chaine& ANom) {
    TypeProfesseur professeur = Lire(*Base().XiProfesseur(), AModele);
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".prof");
    professeur.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    professeur.NumeroAuthentifiantTessarin = B.CreerAuthentifiant(ANom + u".carnet");
    professeur.NumeroContraintes =
        CreerLigne<TypeContraintesProfesseur>(*Base().XiContraintesProfesseur(), [](TypeContraintesProfesseur&) {});
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  // A class service of the teacher in a subject of the meta-subject.
  uint32_t CreerServiceDe(uint32_t AProfesseur, const Chaine& ACode) {
    const uint32_t matiere = CreerLigne<TypeMatiere>(*Base().XiMatiere(), [&](TypeMatiere& A) {
      A.Code = ACode;
      A.Libelle = ACode;
      A.NumeroMetaMatiere = Meta;
    });
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroClasse = Classe;
    service.NumeroMatiere = matiere;
    service.NumeroProfesseur = AProfesseur;
    return LigneBrute(*Base().XiService(), service);
  }

  // The marks' service: ModifierValeur writes the value; Supprimer deletes
  // the mark and, when asked, recomputes its assessment as that service
  // does.
  void SimulerNotes() {
    D.Simuler(DescriptionServiceNoteDEleve, [this](int32_t ASlot, void* const* A) {
      const uint32_t note = ArgumentService<uint32_t>(A, 0);
      if (Methode(DescriptionServiceNoteDEleve, ASlot, u"ModifierValeur")) {
        const TypeNote valeur = ArgumentService<uint16_t>(A, 1);
        Changer(Notes(), note, [&](TypeNoteDEleve& L) { L.Note = valeur; });
      } else if (Methode(DescriptionServiceNoteDEleve, ASlot, u"Supprimer")) {
        const uint32_t devoir = Lire(Notes(), note).NumeroDevoir;
        ASSERT_TRUE(Notes().Supprimer(note));
        if (ArgumentService<Boolean>(A, 1)) S->CalculerMoyenneEtEcartType(devoir);
      }
    });
  }
  // The assessment-service links: created and deleted as asked.
  void SimulerLiens() {
    D.Simuler(DescriptionServiceRelationDevoirService, [this](int32_t ASlot, void* const* A) {
      TXiRelationDevoirService& liens = *Base().XiRelationDevoirService();
      if (Methode(DescriptionServiceRelationDevoirService, ASlot, u"AffecterDevoirAuService")) {
        ArgumentService<uint32_t>(A, 4) = Lien(ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1));
      } else if (Methode(DescriptionServiceRelationDevoirService, ASlot, u"Supprimer")) {
        ASSERT_TRUE(liens.Supprimer(ArgumentService<uint32_t>(A, 0)));
      }
    });
  }
  // The teacher links: created with their three numbers checked, written
  // with the stored Ident ("Article inexistant" for a missing row).
  void SimulerRelationsProf() {
    D.Simuler(DescriptionServiceRelationProfMetaMatiere, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationProfMetaMatiere, ASlot, u"Creer")) {
        Base().XiProfesseur()->VerifierArticleExiste(ArgumentService<uint32_t>(A, 0), false);
        Base().XiMetaMatiere()->VerifierArticleExiste(ArgumentService<uint32_t>(A, 1), false);
        Base().XiNiveau()->VerifierArticleExiste(ArgumentService<uint32_t>(A, 2), false);
        ArgumentService<uint32_t>(A, 3) =
            CreerLigne<TypeRelationProfMetaMatiere>(RelationsProf(), [&](TypeRelationProfMetaMatiere& R) {
              R.NumeroProfesseur = ArgumentService<uint32_t>(A, 0);
              R.NumeroMetaMatiere = ArgumentService<uint32_t>(A, 1);
              R.NumeroNiveau = ArgumentService<uint32_t>(A, 2);
            });
      } else if (Methode(DescriptionServiceRelationProfMetaMatiere, ASlot, u"Modifier")) {
        const uint32_t numero = ArgumentService<uint32_t>(A, 0);
        TypeRelationProfMetaMatiere relation = ArgumentService<TypeRelationProfMetaMatiere>(A, 1);
        relation.Ident = Lire(RelationsProf(), numero).Ident;
        ASSERT_TRUE(RelationsProf().Modifier(numero, relation));
      }
    });
  }

  uint32_t Lien(uint32_t ADevoir, uint32_t AService) {
    TypeRelationDevoirService lien{};
    lien.NumeroDevoir = ADevoir;
    lien.NumeroService = AService;
    return LigneBrute(*Base().XiRelationDevoirService(), lien);
  }
  // An assessment of the service, linked to it, with its marks (one pupil
  // each, in order).
  uint32_t Devoir(uint32_t AService, TypeNote ACoefficient, const std::vector<TypeNote>& ANotes,
                  TypeNote ABareme = cNoteBaremeParDefaut, bool ARamenerSur20 = false) {
    uint32_t devoir = 0;
    S->CreerSimple(AService, Date(), ACoefficient, false, false, false, u"", ABareme, ARamenerSur20, Date() + 7,
                   devoir);
    Lien(devoir, AService);
    for (size_t i = 0; i < ANotes.size(); ++i) Note(devoir, i, ANotes[i]);
    return devoir;
  }
  uint32_t Note(uint32_t ADevoir, size_t AEleve, TypeNote AValeur) {
    TypeNoteDEleve note{};
    note.NumeroDevoir = ADevoir;
    note.NumeroEleve = Eleves[AEleve];
    note.Note = AValeur;
    return LigneBrute(Notes(), note);
  }
  static TDateTime Date() { return EncodeDate(2026, 3, 10); }

  // The four sums of the teacher link of the service, as "Moyennes EcartsSup
  // EcartsInf Coefficients" in hex; "-" when the link has no row.
  std::string Sommes(uint32_t AService) {
    TXiService& services = *Base().XiService();
    const uint32_t numero = RelationsProf().NumeroRelation(Meta, Niveau, services.NumeroProfesseurDeService(AService));
    if (numero == 0) return "-";
    const TypeRelationProfMetaMatiere r = Lire(RelationsProf(), numero);
    char texte[64];
    std::snprintf(texte, sizeof texte, "%X %X %X %X", r.Moyennes, r.EcartsSup, r.EcartsInf, r.Coefficients);
    return texte;
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), &Notes(), Base().XiRelationDevoirService(), &RelationsProf()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceDevoir> S;
  uint32_t Niveau = 0;
  uint32_t Classe = 0;
  uint32_t Meta = 0;
  uint32_t ServiceA = 0;
  uint32_t ServiceB = 0;
  std::vector<uint32_t> Eleves;
};

TEST_F(Devoirs, MoyenneEtEcartsDesNotes) {
  struct TCas {
    const char* Nom;
    std::vector<TypeNote> Notes;
    TypeNote Bareme;
    bool RamenerSur20;
    TypeNote Moyenne, EcartSup, EcartInf;
  };
  const TCas cas[] = {
      {"12, 14.50 et absent", {N(12), N(14, 50), cNoteAbsent}, cNoteBaremeParDefaut, false, 0x0D19, 0x0119, 0x0119},
      {"10 et 11.99, centiemes reportes", {N(10), N(11, 99)}, cNoteBaremeParDefaut, false, 0x0B00, 0x0063, 0x0100},
      {"une note dispensee", {cNoteDispense}, cNoteBaremeParDefaut, false, 0xFFFC, 0, 0},
      {"dispense puis 15", {cNoteDispense, N(15)}, cNoteBaremeParDefaut, false, 0x0F00, 0, 0},
      {"bareme 40", {N(30), N(35)}, N(40), false, 0x2032, 0x0232, 0x0232},
      {"bareme 40 ramene sur 20", {N(30), N(35)}, N(40), true, 0x2032, 0x0232, 0x0232},
      {"tous absents", {cNoteAbsent, cNoteAbsent}, cNoteBaremeParDefaut, false, 0xFFFD, 0, 0},
      {"absent et non note", {cNoteAbsent, cNoteNonNote}, cNoteBaremeParDefaut, false, 0xFFFE, 0, 0},
      {"aucune note", {}, cNoteBaremeParDefaut, false, 0xFFFE, 0, 0},
  };
  for (const TCas& c : cas) {
    // Each case alone on its teacher link.
    for (const uint32_t relation : NumerosArticles(RelationsProf())) RelationsProf().Supprimer(relation);
    const uint32_t devoir = Devoir(ServiceA, cNoteCoefficientNeutre, c.Notes, c.Bareme, c.RamenerSur20);
    S->CalculerMoyenneEtEcartType(devoir);
    const TypeDevoir lu = Lire(Xi(), devoir);
    EXPECT_EQ(lu.Moyenne, c.Moyenne) << c.Nom;
    EXPECT_EQ(lu.EcartSup, c.EcartSup) << c.Nom;
    EXPECT_EQ(lu.EcartInf, c.EcartInf) << c.Nom;
    // A numeric mean feeds the link, weight 1; otherwise the sums are not
    // touched (no link even made).
    if (Type_Note::EstNoteNumerique(c.Moyenne)) {
      char attendu[64];
      std::snprintf(attendu, sizeof attendu, "%X %X %X 100", c.Moyenne, c.EcartSup, c.EcartInf);
      EXPECT_EQ(Sommes(ServiceA), attendu) << c.Nom;
    } else {
      EXPECT_EQ(Sommes(ServiceA), "-") << c.Nom;
    }
    ASSERT_NO_THROW(S->Supprimer(devoir)) << c.Nom;
  }
}

TEST_F(Devoirs, UneSecondeNoteApresLaDispense) {
  const uint32_t devoir = Devoir(ServiceA, cNoteCoefficientNeutre, {cNoteDispense});
  S->CalculerMoyenneEtEcartType(devoir);
  EXPECT_EQ(Lire(Xi(), devoir).Moyenne, 0xFFFC);
  Note(devoir, 1, N(15));
  S->CalculerMoyenneEtEcartType(devoir);
  EXPECT_EQ(Lire(Xi(), devoir).Moyenne, 0x0F00);
  EXPECT_EQ(Sommes(ServiceA), "F00 0 0 100");
}

TEST_F(Devoirs, SommesCourantesDeDeuxDevoirs) {
  const uint32_t premier = Devoir(ServiceA, N(1), {N(10)});
  const uint32_t second = Devoir(ServiceA, N(2), {N(16)});
  S->CalculerMoyenneEtEcartType(premier);
  S->CalculerMoyenneEtEcartType(second);
  EXPECT_EQ(Sommes(ServiceA), "2A00 0 0 300");
  // The marks' service deletes with the recomputation, which moves the
  // contributions out.
  const IPtr<IServiceNoteDEleve> notes = ServicesInvocables::Service<IServiceNoteDEleve>(B.Liste());
  notes->Supprimer(Notes().NumerosNotesDeDevoir(second).Element(0), true);
  EXPECT_EQ(Lire(Xi(), second).Moyenne, cNoteIndefinie);
  EXPECT_EQ(Sommes(ServiceA), "A00 0 0 100");
  notes->Supprimer(Notes().NumerosNotesDeDevoir(premier).Element(0), true);
  EXPECT_EQ(Sommes(ServiceA), "0 0 0 0");
  // A change of the mean moves the contribution: with two contributors,
  // the old one out, the new one in.
  const uint32_t troisieme = Devoir(ServiceA, N(1), {N(8), N(12)});
  const uint32_t quatrieme = Devoir(ServiceA, N(1), {N(14)});
  S->CalculerMoyenneEtEcartType(troisieme);
  S->CalculerMoyenneEtEcartType(quatrieme);
  EXPECT_EQ(Sommes(ServiceA), "1800 200 200 200");
  Changer(Notes(), Notes().NumerosNotesDeDevoir(troisieme).Element(1), [](TypeNoteDEleve& L) { L.Note = N(16); });
  S->CalculerMoyenneEtEcartType(troisieme);
  EXPECT_EQ(Sommes(ServiceA), "1A00 400 400 200");
}

// The assessment's first service moved to a link that never held its
// contribution: what would be taken away is more than the sums hold, so
// they are worked out again from the link's assessments.
TEST_F(Devoirs, SommesRefaitesQuandElleNeContiennentPasLaContribution) {
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t ADevoir)> Action;
    const char* Attendu;
  };
  const TCas cas[] = {
      {"nouvelle moyenne",
       [this](uint32_t D_) {
         Changer(Notes(), Notes().NumerosNotesDeDevoir(D_).Element(0), [](TypeNoteDEleve& L) { L.Note = N(14); });
         S->CalculerMoyenneEtEcartType(D_);
       },
       // 8 x 1 + 14 x 2.
       "2400 0 0 300"},
      {"plus de moyenne",
       [this](uint32_t D_) {
         ASSERT_TRUE(Notes().Supprimer(Notes().NumerosNotesDeDevoir(D_).Element(0)));
         S->CalculerMoyenneEtEcartType(D_);
       },
       "800 0 0 100"},
      {"nouveau coefficient", [this](uint32_t D_) { S->ModifierCoefficient(D_, N(3)); },
       // 8 x 1 + 12 x 3.
       "2C00 0 0 400"},
  };
  ASSERT_LT(ServiceA, ServiceB);
  for (const TCas& c : cas) {
    for (const uint32_t devoir : NumerosArticles(Xi())) S->Supprimer(devoir);
    for (const uint32_t relation : NumerosArticles(RelationsProf())) RelationsProf().Supprimer(relation);
    // The other teacher's assessment on the first service; ours on the
    // second, until it is linked to the first one too.
    const uint32_t autre = Devoir(ServiceA, N(1), {N(8)});
    S->CalculerMoyenneEtEcartType(autre);
    const uint32_t devoir = Devoir(ServiceB, N(2), {N(12)});
    S->CalculerMoyenneEtEcartType(devoir);
    EXPECT_EQ(Sommes(ServiceA), "800 0 0 100") << c.Nom;
    EXPECT_EQ(Sommes(ServiceB), "1800 0 0 200") << c.Nom;
    Lien(devoir, ServiceA);
    c.Action(devoir);
    EXPECT_EQ(Sommes(ServiceA), c.Attendu) << c.Nom;
    // The link it left keeps what it held.
    EXPECT_EQ(Sommes(ServiceB), "1800 0 0 200") << c.Nom;
  }
}

TEST_F(Devoirs, SansLienLeCalculEchoueDesQuUneNoteEstNumerique) {
  uint32_t devoir = 0;
  S->Creer(ServiceA, Date(), cNoteCoefficientNeutre, false, false, false, u"", cNoteBaremeParDefaut, false, Date(), 0,
           {}, {}, {}, devoir);
  ASSERT_NE(devoir, 0u);
  EXPECT_EQ(Base().XiRelationDevoirService()->NumerosRelationsDeDevoir(devoir).Count(), 0);
  Note(devoir, 0, cNoteAbsent);
  EXPECT_NO_THROW(S->CalculerMoyenneEtEcartType(devoir));
  EXPECT_EQ(Lire(Xi(), devoir).Moyenne, cNoteAbsent);
  Note(devoir, 1, N(12));
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->CalculerMoyenneEtEcartType(devoir); }), u"Article inexistant");
  EXPECT_EQ(Etat(), avant);
}

// A service whose subject has no meta-subject, or that has no teacher, has
// no teacher link to keep the sums in: the mean and spreads are written,
// the coefficient changed, no link made and nothing refused.
TEST_F(Devoirs, SansLienDeProfesseurPossibleLaMoyenneEstEcriteSansLesSommes) {
  const struct {
    const char* Nom;
    bool SansMeta;
    bool SansProfesseur;
  } cas[] = {{"matiere sans meta-matiere", true, false}, {"service sans professeur", false, true}};
  for (const auto& c : cas) {
    const uint32_t matiere = CreerLigne<TypeMatiere>(*Base().XiMatiere(), [&](TypeMatiere& A) {
      A.Code = c.SansMeta ? u"LAT" : u"GRE";
      A.Libelle = A.Code;
      A.NumeroMetaMatiere = c.SansMeta ? 0 : Meta;
    });
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroClasse = Classe;
    service.NumeroMatiere = matiere;
    service.NumeroProfesseur = c.SansProfesseur ? 0 : Lire(*Base().XiService(), ServiceA).NumeroProfesseur;
    const uint32_t numeroService = LigneBrute(*Base().XiService(), service);
    const uint32_t liensAvant = RelationsProf().NbArticles();
    const uint32_t devoir = Devoir(numeroService, cNoteCoefficientNeutre, {N(12), N(14, 50), cNoteAbsent});
    EXPECT_NO_THROW(S->CalculerMoyenneEtEcartType(devoir)) << c.Nom;
    const TypeDevoir lu = Lire(Xi(), devoir);
    EXPECT_EQ(lu.Moyenne, 0x0D19) << c.Nom;
    EXPECT_EQ(lu.EcartSup, 0x0119) << c.Nom;
    EXPECT_NO_THROW(S->ModifierCoefficient(devoir, N(2))) << c.Nom;
    EXPECT_EQ(Lire(Xi(), devoir).Coefficient, N(2)) << c.Nom;
    EXPECT_EQ(RelationsProf().NbArticles(), liensAvant) << c.Nom;
  }
}

TEST_F(Devoirs, CreationAvecSesLiensEtSesRefus) {
  uint32_t devoir = 0;
  const std::vector<uint32_t> services{ServiceB, ServiceA};
  S->Creer(ServiceA, Date(), N(2), false, true, true, u"Chapitre 3", N(10), true, Date() + 7, 2, services, {7, 8},
           {0, 9}, devoir);
  ASSERT_NE(devoir, 0u);
  EXPECT_EQ(D.Journal(),
            (std::vector<std::string>{"IServiceRelationDevoirService.AffecterDevoirAuService(" +
                                          std::to_string(devoir) + "," + std::to_string(ServiceB) + ",7,0)",
                                      "IServiceRelationDevoirService.AffecterDevoirAuService(" +
                                          std::to_string(devoir) + "," + std::to_string(ServiceA) + ",8,9)"}));
  const TypeDevoir lu = Lire(Xi(), devoir);
  EXPECT_EQ(lu.NumeroService, ServiceA);
  EXPECT_EQ(lu.Coefficient, N(2));
  EXPECT_EQ(lu.Bareme, N(10));
  EXPECT_TRUE(lu.Facultatif && lu.Bonus && lu.RamenerSur20);
  EXPECT_EQ(lu.Commentaire, u"Chapitre 3");
  EXPECT_EQ(lu.Moyenne, cNoteIndefinie);
  EXPECT_TRUE(lu.EstExtraitListe && lu.EstExtraitPeriode);

  // A count beyond the arrays, or an unknown service: nothing created.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] {
              S->Creer(ServiceA, Date(), N(1), false, false, false, u"", N(20), false, Date(), 3, services, {7, 8},
                       {0, 9}, devoir);
            }),
            u"Contexte d'appel incorrect");
  EXPECT_EQ(MessageDe([&] {
              S->Creer(0, Date(), N(1), false, false, false, u"", N(20), false, Date(), 0, {}, {}, {}, devoir);
            }),
            u"Article inexistant");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 2);
}

TEST_F(Devoirs, DeuxCreationsDansLaMemeMilliseconde) {
  FixerHorloge(Date() + 0.5);
  uint32_t premier = 0;
  uint32_t second = 0;
  S->CreerSimple(ServiceA, Date(), N(1), false, false, false, u"", N(20), false, Date(), premier);
  S->CreerSimple(ServiceA, Date(), N(1), false, false, false, u"", N(20), false, Date(), second);
  EXPECT_NE(Lire(Xi(), premier).DateCreation, Lire(Xi(), second).DateCreation);
  EXPECT_EQ(MessageDe([&] { S->CreerSimple(0, Date(), N(1), false, false, false, u"", N(20), false, Date(), second); }),
            u"Article inexistant");
}

TEST_F(Devoirs, DateEtDatePublication) {
  const uint32_t devoir = Devoir(ServiceA, N(1), {});
  // Published a week after: a later date takes the publication with it, an
  // earlier one leaves it.
  S->ModifierDate(devoir, Date() + 10);
  EXPECT_EQ(Lire(Xi(), devoir).DateDevoir, Date() + 10);
  EXPECT_EQ(Lire(Xi(), devoir).DatePublication, Date() + 10);
  S->ModifierDate(devoir, Date() + 2);
  EXPECT_EQ(Lire(Xi(), devoir).DateDevoir, Date() + 2);
  EXPECT_EQ(Lire(Xi(), devoir).DatePublication, Date() + 10);
  // The publication date alone, earlier than the date: as it is.
  S->ModifierDatePublication(devoir, Date());
  EXPECT_EQ(Lire(Xi(), devoir).DatePublication, Date());
  EXPECT_EQ(MessageDe([&] { S->ModifierDate(devoir + 50, Date()); }), u"Article inexistant");
}

TEST_F(Devoirs, BaremeAbaisseLesNotesSansRecalcul) {
  const uint32_t devoir = Devoir(ServiceA, N(1), {N(8), N(12), cNoteAbsent});
  S->CalculerMoyenneEtEcartType(devoir);
  const TypeNote moyenne = Lire(Xi(), devoir).Moyenne;
  S->ModifierBareme(devoir, N(10));
  std::vector<TypeNote> notes;
  for (const uint32_t note : Notes().NumerosNotesDeDevoir(devoir).VersTableau())
    notes.push_back(Lire(Notes(), note).Note);
  EXPECT_EQ(notes, (std::vector<TypeNote>{N(8), N(10), cNoteAbsent}));
  EXPECT_EQ(Lire(Xi(), devoir).Bareme, N(10));
  EXPECT_EQ(Lire(Xi(), devoir).Moyenne, moyenne);
  // Only the mark above the scale, without the recomputation.
  EXPECT_EQ(D.Journal().back(), "IServiceNoteDEleve.ModifierValeur(" +
                                    std::to_string(Notes().NumerosNotesDeDevoir(devoir).Element(1)) + ",2560,0)");
}

TEST_F(Devoirs, CoefficientDUnDevoirVerrouilleOuSeul) {
  const uint32_t devoir = Devoir(ServiceA, N(1), {N(12)});
  S->CalculerMoyenneEtEcartType(devoir);
  S->ModifierVerrouillage(devoir, true);
  const std::string avant = Etat();
  EXPECT_NO_THROW(S->ModifierCoefficient(devoir, N(3)));
  EXPECT_EQ(Etat(), avant);
  // Unlocked, alone on its link: the sums become its own at the new weight.
  S->ModifierVerrouillage(devoir, false);
  S->ModifierCoefficient(devoir, N(3));
  EXPECT_EQ(Lire(Xi(), devoir).Coefficient, N(3));
  EXPECT_EQ(Sommes(ServiceA), "2400 0 0 300");
  // With another contributor: moved.
  const uint32_t autre = Devoir(ServiceA, N(1), {N(10)});
  S->CalculerMoyenneEtEcartType(autre);
  S->ModifierCoefficient(devoir, N(0, 50));
  EXPECT_EQ(Sommes(ServiceA), "1000 0 0 132");
}

TEST_F(Devoirs, ParametrageLeCoefficientAvantLeVerrou) {
  const uint32_t devoir = Devoir(ServiceA, N(1), {N(12)});
  S->CalculerMoyenneEtEcartType(devoir);
  S->ModifierParametrage(devoir, Date() + 1, N(2), true, true, false, u"Oral", N(20), false, Date() + 3, {ServiceA},
                         {4}, {0});
  TypeDevoir lu = Lire(Xi(), devoir);
  EXPECT_EQ(lu.Coefficient, N(2));
  EXPECT_TRUE(lu.Verrouille && lu.Facultatif && !lu.Bonus);
  EXPECT_EQ(lu.Commentaire, u"Oral");
  EXPECT_EQ(lu.DateDevoir, Date() + 1);
  EXPECT_EQ(lu.DatePublication, Date() + 3);
  EXPECT_EQ(Sommes(ServiceA), "1800 0 0 200");
  EXPECT_EQ(D.Journal().back(), "IServiceRelationDevoirService.ModifierPeriodesDuDevoirNumeroPourTableau([" +
                                    std::to_string(ServiceA) + "]," + std::to_string(devoir) + ",[4],[0],1)");
  // Already locked: the coefficient stays, the rest applies.
  S->ModifierParametrage(devoir, Date() + 1, N(5), false, false, false, u"", N(20), false, Date() + 3, {}, {}, {});
  lu = Lire(Xi(), devoir);
  EXPECT_EQ(lu.Coefficient, N(2));
  EXPECT_FALSE(lu.Verrouille);
}

TEST_F(Devoirs, PeriodeDesLiensSaufVerrouille) {
  const uint32_t devoir = Devoir(ServiceA, N(1), {});
  const uint32_t second = Lien(devoir, ServiceB);
  const uint32_t premier = Base().XiRelationDevoirService()->NumerosRelationsDeDevoir(devoir).Element(0);
  S->ModifierPeriode(devoir, true, 5);
  S->ModifierPeriode(devoir, false, 6);
  const std::string p = std::to_string(premier);
  const std::string s = std::to_string(second);
  EXPECT_EQ(D.Journal(),
            (std::vector<std::string>{"IServiceRelationDevoirService.ModifierPeriodePrincipale(" + p + ",5)",
                                      "IServiceRelationDevoirService.ModifierPeriodePrincipale(" + s + ",5)",
                                      "IServiceRelationDevoirService.ModifierPeriodeSecondaire(" + p + ",6)",
                                      "IServiceRelationDevoirService.ModifierPeriodeSecondaire(" + s + ",6)"}));
  S->ModifierVerrouillageTableau({devoir}, true, OOT_AnnulerSiErreur);
  EXPECT_EQ(S->ModifierPeriodeTableau({devoir}, true, 7, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(D.NombreAppels(), 4);
}

TEST_F(Devoirs, ModifierGardeIdentEtCreation) {
  const uint32_t devoir = Devoir(ServiceA, N(1), {});
  const TypeDevoir stocke = Lire(Xi(), devoir);
  TypeDevoir nouveau = stocke;
  nouveau.Ident = 0;
  nouveau.DateCreation = 0;
  nouveau.Commentaire = u"Repris";
  nouveau.Moyenne = N(9);
  S->Modifier(devoir, nouveau);
  EXPECT_EQ(nouveau.Ident, stocke.Ident);
  EXPECT_EQ(nouveau.DateCreation, stocke.DateCreation);
  EXPECT_EQ(Lire(Xi(), devoir).Commentaire, u"Repris");
  EXPECT_EQ(Lire(Xi(), devoir).Moyenne, N(9));
  // Plain setters.
  S->ModifierFaculatif(devoir, true, true);
  S->ModifierRamenerSur20(devoir, true);
  S->ModifierModificationClient(devoir, true);
  S->ModifierCommentaire(devoir, u"Fin");
  S->ModifierService(devoir, ServiceB);
  const TypeDevoir lu = Lire(Xi(), devoir);
  EXPECT_TRUE(lu.Facultatif && lu.Bonus && lu.RamenerSur20 && lu.ModificationClient);
  EXPECT_EQ(lu.Commentaire, u"Fin");
  EXPECT_EQ(lu.NumeroService, ServiceB);
  EXPECT_EQ(MessageDe([&] { S->ModifierService(devoir, 0); }), u"Article inexistant");
}

TEST_F(Devoirs, SuppressionEnCascade) {
  const uint32_t devoir = Devoir(ServiceA, N(1), {N(12), N(9)});
  const uint32_t lien = Base().XiRelationDevoirService()->NumerosRelationsDeDevoir(devoir).Element(0);
  const TypeListeCardinal notes = Notes().NumerosNotesDeDevoir(devoir);
  S->Supprimer(devoir);
  EXPECT_FALSE(Xi().ArticleExiste(devoir));
  EXPECT_EQ(D.Journal(),
            (std::vector<std::string>{"IServiceRelationDevoirService.Supprimer(" + std::to_string(lien) + ")",
                                      "IServiceNoteDEleve.Supprimer(" + std::to_string(notes.Element(0)) + ",0)",
                                      "IServiceNoteDEleve.Supprimer(" + std::to_string(notes.Element(1)) + ",0)"}));
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), u"Article inexistant");
  // A failing mark deletion undoes the whole.
  const uint32_t autre = Devoir(ServiceA, N(1), {N(12)});
  const std::string avant = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(autre); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
}

// Notes the changes and deletions of the assessments' table.
class THookDevoirsEssai final : public THookXi {
 public:
  explicit THookDevoirsEssai(TXi* AXi) : THookXi(AXi) { AXi->AjouterHook(this); }
  bool AvantModification(uint32_t ANumero, const void*, const void*) override {
    Journal.push_back("modifié " + std::to_string(ANumero));
    return true;
  }
  bool AvantSuppression(uint32_t ANumero, const void*) override {
    Journal.push_back("supprimé " + std::to_string(ANumero));
    return true;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}
  std::vector<std::string> Journal;
};

// The deletion of the assessment's links, as the links' service does it,
// takes its marks away and has it computed again, mark by mark: the running
// sums lose its contribution step by step, and the assessment itself, which
// goes, is deleted without being changed first.
TEST_F(Devoirs, SuppressionSansChangementDuDevoir) {
  D.Simuler(DescriptionServiceRelationDevoirService, [this](int32_t ASlot, void* const* A) {
    if (!Methode(DescriptionServiceRelationDevoirService, ASlot, u"Supprimer")) return;
    const TypeRelationDevoirService lien = Lire(*Base().XiRelationDevoirService(), ArgumentService<uint32_t>(A, 0));
    for (const uint32_t note : NumerosArticles(Notes())) {
      if (Lire(Notes(), note).NumeroDevoir != lien.NumeroDevoir) continue;
      ASSERT_TRUE(Notes().Supprimer(note));
      S->CalculerMoyenneEtEcartType(lien.NumeroDevoir);
    }
    ASSERT_TRUE(Base().XiRelationDevoirService()->Supprimer(ArgumentService<uint32_t>(A, 0)));
  });
  const uint32_t garde = Devoir(ServiceA, N(1), {N(10)});
  S->CalculerMoyenneEtEcartType(garde);
  const std::string deGarde = Sommes(ServiceA);
  const uint32_t devoir = Devoir(ServiceA, N(2), {N(12), N(9), N(15)});
  S->CalculerMoyenneEtEcartType(devoir);
  ASSERT_NE(Sommes(ServiceA), deGarde);
  THookDevoirsEssai* hook = new THookDevoirsEssai(&Xi());
  S->Supprimer(devoir);
  EXPECT_FALSE(Xi().ArticleExiste(devoir));
  EXPECT_EQ(hook->Journal, std::vector<std::string>{"supprimé " + std::to_string(devoir)});
  // The other assessment's contribution alone is left.
  EXPECT_EQ(Sommes(ServiceA), deGarde);
  // The last contributor gone: every sum back to 0.
  hook->Journal.clear();
  S->Supprimer(garde);
  EXPECT_EQ(hook->Journal, std::vector<std::string>{"supprimé " + std::to_string(garde)});
  EXPECT_EQ(Sommes(ServiceA), "0 0 0 0");
}

}  // namespace ServicesDevoirTest
