// The pupil service's delegates and guardians, on a small school base whose
// council, guardian and meeting services are recording doubles: the status
// set alone, the same status twice, the convocations to past and coming
// councils, the base of delegates only, the legal guardians detached by
// rank with their meetings, the lone guardian deleted on request, the
// array forms that count no success, and the rollback of a refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace ServicesEleveDeleguesTest {

using V = std::vector<std::string>;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class ElevesDelegues : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    for (const TDescriptionService* description :
         {&DescriptionServiceConvocationConseil, &DescriptionServiceIndisponibiliteParticipantConseil,
          &DescriptionServiceResponsable, &DescriptionServiceRelationEleveResponsable, &DescriptionServiceRencontre,
          &DescriptionServiceRelationRencontreResponsable})
      D.Simuler(*description);
    CreerService<TServiceEleve>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceEleve>(B.Liste());
    Eleve = CreerEleve(u"DUPONT");
    Autre = CreerEleve(u"MARTIN");
  }
  void TearDown() override {
    Service.reset();
    LibererHorloge();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  // A pupil with the rows a pupil needs.
  uint32_t CreerEleve(const Chaine& ANom) { return B.CreerEleve(ANom, 0); }
  TypeEleve LireEleve(uint32_t ANumero) const { return Lire(*Base().XiEleve(), ANumero); }
  void FixerDelegue(uint32_t ANumero, bool AEstDelegue) {
    LignesEssai::Changer(*Base().XiEleve(), ANumero, [&](TypeEleve& AEleve) { AEleve.EstDelegue = AEstDelegue; });
  }

  // A council session ending on ADateFin, one council in it, and the
  // pupil's convocation to that council.
  uint32_t Convoquer(uint32_t AEleve, TDateTime ADateFin, TypeGenreConvocationConseil AGenre = GCC_Eleve) {
    TypeSessionConseil session{};
    session.Libelle = u"Session" + IntToStr(++FCours);
    session.DateDebut = ADateFin - 5;
    session.DateFin = ADateFin;
    TypeConseilDeClasse conseil{};
    conseil.NumeroSession = LigneBrute(*Base().XiSessionConseil(), session);
    conseil.NumeroCours = ++FCours;
    TypeConvocationConseil convocation{};
    convocation.NumeroConseil = LigneBrute(*Base().XiConseilDeClasse(), conseil);
    convocation.GenreConvoque = AGenre;
    convocation.NumeroConvoque = AEleve;
    return LigneBrute(*Base().XiConvocationConseil(), convocation);
  }
  uint32_t Indisponibilite(uint32_t AEleve, TypeParticipantConseil AGenre = PC_Eleve) {
    TypeIndisponibiliteParticipantConseil indisponibilite{};
    indisponibilite.NumeroSession = 1;
    indisponibilite.GenreParticipant = AGenre;
    indisponibilite.NumeroParticipant = AEleve;
    return LigneBrute(*Base().XiIndisponibiliteParticipantConseil(), indisponibilite);
  }

  uint32_t Responsable(const Chaine& ANom) {
    TypeResponsable responsable;
    Base().XiResponsable()->InitialiserArticle(responsable);
    responsable.Nom = ANom;
    const uint32_t numero = LigneBrute(*Base().XiResponsable(), responsable);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Lier(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = ARang;
    return LigneBrute(*Base().XiRelationEleveResponsable(), relation);
  }
  uint32_t Rencontre(uint32_t AEleve) {
    TypeRencontre rencontre{};
    rencontre.NumeroEleve = AEleve;
    return LigneBrute(*Base().XiRencontre(), rencontre);
  }
  uint32_t Inviter(uint32_t ARencontre, uint32_t AResponsable) {
    TypeRelationRencontreResponsable lien{};
    lien.NumeroRencontre = ARencontre;
    lien.NumeroResponsable = AResponsable;
    return LigneBrute(*Base().XiRelationRencontreResponsable(), lien);
  }

  V Journal() const { return D.Journal(); }
  // The journal's lines from the call of rank AAvant + 1 on.
  V JournalDepuis(int32_t AAvant) const {
    const V journal = D.Journal();
    return V(journal.begin() + AAvant, journal.end());
  }
  std::string Etat() const { return B.EtatComplet(); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceEleve> Service;
  uint32_t Eleve = 0;
  uint32_t Autre = 0;

 private:
  uint32_t FCours = 0;
};

// ---- The status alone

TEST_F(ElevesDelegues, ModifierEstDelegueNeChangeQueLeStatut) {
  const uint32_t convocation = Convoquer(Eleve, EncodeDate(2026, 6, 1));
  Service->ModifierEstDelegue(Eleve, true);
  EXPECT_TRUE(LireEleve(Eleve).EstDelegue);
  EXPECT_FALSE(LireEleve(Autre).EstDelegue);
  const std::string avant = Etat();
  Service->ModifierEstDelegue(Eleve, false);
  EXPECT_FALSE(LireEleve(Eleve).EstDelegue);
  // The convocations stay, and no other service is called.
  EXPECT_TRUE(Base().XiConvocationConseil()->ArticleExiste(convocation));
  EXPECT_EQ(Journal(), V{});
  Service->ModifierEstDelegue(Eleve, true);
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(Service->ModifierEstDelegue(Autre + 50, true), EExceptionArticleInexistant);
}

// The array forms of the delegates and guardians count no element done.
TEST_F(ElevesDelegues, TableauxSansSucces) {
  const uint32_t absent = Autre + 50;
  struct Cas {
    const char* nom;
    std::function<IPtr<IResultat>(TOpenArray<uint32_t>, TypeOptionOperationTableau)> appel;
  };
  const Cas cas[] = {
      {"ModifierEstDelegueTableau",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Service->ModifierEstDelegueTableau(T, true, O);
       }},
      {"ChangerStatutDelegueTableau",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Service->ChangerStatutDelegueTableau(T, true, true, false, O);
       }},
      {"DetacherDeSonResponsableLegalTableau",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Service->DetacherDeSonResponsableLegalTableau(T, 1, true, O);
       }},
  };
  for (const Cas& c : cas) {
    FixerDelegue(Eleve, false);
    FixerDelegue(Autre, false);
    const std::vector<uint32_t> deux{Eleve, Autre};
    const IPtr<IResultatOperationTableau> partiel = Partiel(c.appel(deux, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(partiel) << c.nom;
    EXPECT_EQ(partiel->NombreReussites(), 0) << c.nom;
    EXPECT_EQ(partiel->NombreErreurs(), 0) << c.nom;
    EXPECT_EQ(c.appel(deux, OOT_ContinuerSiErreur), nullptr) << c.nom;
    // A pupil without row is recorded, the others done.
    const std::vector<uint32_t> avecAbsent{absent, Eleve};
    const IPtr<IResultatOperationTableau> echec = Partiel(c.appel(avecAbsent, OOT_ContinuerSiErreur));
    ASSERT_TRUE(echec) << c.nom;
    EXPECT_EQ(Numeros(echec->NumerosEnErreur()), std::vector<uint32_t>{absent}) << c.nom;
    EXPECT_EQ(echec->NombreReussites(), 0) << c.nom;
  }
  EXPECT_EQ(Journal(), V{});
  // The status set by the array form.
  FixerDelegue(Eleve, false);
  EXPECT_EQ(Service->ModifierEstDelegueTableau(std::vector<uint32_t>{Eleve}, true, OOT_AnnulerSiErreur), nullptr);
  EXPECT_TRUE(LireEleve(Eleve).EstDelegue);
}

// ---- Changing the status

TEST_F(ElevesDelegues, LeMemeStatutNeFaitRien) {
  Convoquer(Eleve, EncodeDate(2026, 6, 1));
  Indisponibilite(Eleve);
  for (const bool delegue : {false, true}) {
    FixerDelegue(Eleve, delegue);
    const std::string avant = Etat();
    for (const bool gestion : {false, true})
      for (const bool laisser : {false, true}) Service->ChangerStatutDelegue(Eleve, delegue, gestion, laisser);
    EXPECT_EQ(Etat(), avant);
  }
  EXPECT_EQ(Journal(), V{});
}

TEST_F(ElevesDelegues, DevenirDelegueNeTouchePasAuxConseils) {
  Convoquer(Eleve, EncodeDate(2026, 6, 1));
  Service->ChangerStatutDelegue(Eleve, true, false, false);
  EXPECT_EQ(Journal(), V{});
  // The status set by the array form.
  FixerDelegue(Eleve, false);
  EXPECT_EQ(Service->ModifierEstDelegueTableau(std::vector<uint32_t>{Eleve}, true, OOT_AnnulerSiErreur), nullptr);
  EXPECT_TRUE(LireEleve(Eleve).EstDelegue);
}

// Removing the status: the coming councils' convocations only, or all of
// them; every unavailability; the other people's rows never.
TEST_F(ElevesDelegues, RetraitDuStatutEtConvocations) {
  FixerHorloge(EncodeDate(2026, 3, 10));
  const uint32_t passee = Convoquer(Eleve, EncodeDate(2026, 2, 1));
  const uint32_t aVenir = Convoquer(Eleve, EncodeDate(2026, 4, 1));
  const uint32_t deAutre = Convoquer(Autre, EncodeDate(2026, 4, 1));
  Convoquer(Eleve, EncodeDate(2026, 4, 1), GCC_Responsable);
  const uint32_t i1 = Indisponibilite(Eleve);
  Indisponibilite(Eleve, PC_Responsable);
  const uint32_t i2 = Indisponibilite(Eleve);
  struct Cas {
    bool laisser;
    std::string convocations;
  };
  const Cas cas[] = {{true, "[" + N(aVenir) + "]"}, {false, "[" + N(passee) + "," + N(aVenir) + "]"}};
  for (const Cas& c : cas) {
    FixerDelegue(Eleve, true);
    const int32_t avant = D.NombreAppels();
    Service->ChangerStatutDelegue(Eleve, false, false, c.laisser);
    EXPECT_FALSE(LireEleve(Eleve).EstDelegue);
    EXPECT_EQ(JournalDepuis(avant),
              (V{"IServiceConvocationConseil.SupprimerTableau(" + c.convocations + ",0)",
                 "IServiceIndisponibiliteParticipantConseil.SupprimerTableau([" + N(i1) + "," + N(i2) + "],0)"}))
        << c.laisser;
  }
  // The same clean-up alone.
  const int32_t avant = D.NombreAppels();
  Service->EnleverContraintesDelegue(Autre, false);
  EXPECT_EQ(JournalDepuis(avant), (V{"IServiceConvocationConseil.SupprimerTableau([" + N(deAutre) + "],0)",
                                     "IServiceIndisponibiliteParticipantConseil.SupprimerTableau([],0)"}));
  EXPECT_THROW(Service->EnleverContraintesDelegue(Autre + 50, false), EExceptionArticleInexistant);
}

TEST_F(ElevesDelegues, UnRefusLaisseLeStatut) {
  Convoquer(Eleve, EncodeDate(2026, 6, 1));
  FixerDelegue(Eleve, true);
  const std::string avant = Etat();
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(ResultatsServicesEssai::MessageDe([&] { Service->ChangerStatutDelegue(Eleve, false, true, false); }),
            u"refusé");
  EXPECT_EQ(Etat(), avant);
}

// A base whose pupils are all delegates loses the pupil who stops being
// one, unless pupils are managed one by one.
TEST_F(ElevesDelegues, BaseDeDeleguesSeulement) {
  FixerDelegue(Eleve, true);
  FixerDelegue(Autre, true);
  // The deletion is the service's own, reached through the list: a double
  // stands for it here.
  D.Simuler(DescriptionServiceEleve);
  Service->ChangerStatutDelegue(Eleve, false, false, false);
  EXPECT_EQ(Journal(), V{"IServiceEleve.Supprimer(" + N(Eleve) + ",0,1)"});
  EXPECT_TRUE(LireEleve(Eleve).EstDelegue);

  Service->ChangerStatutDelegue(Eleve, false, true, false);
  EXPECT_FALSE(LireEleve(Eleve).EstDelegue);
  EXPECT_EQ(Journal().size(), 3u);
  EXPECT_EQ(Journal()[1].rfind("IServiceConvocationConseil.SupprimerTableau", 0), 0u);

  // One pupil not a delegate: the others keep their rows.
  Service->ChangerStatutDelegue(Autre, false, false, false);
  EXPECT_FALSE(LireEleve(Autre).EstDelegue);
  EXPECT_EQ(Journal().size(), 5u);
}

// ---- Guardians

TEST_F(ElevesDelegues, RangSansResponsableOuHorsDesRangsLegaux) {
  const uint32_t g1 = Responsable(u"G1");
  Lier(Eleve, g1, 1);
  Lier(Eleve, Responsable(u"G0"), 0);
  const std::string avant = Etat();
  for (const uint32_t indice : {0u, 2u, 3u}) Service->DetacherDeSonResponsableLegal(Eleve, indice, true);
  EXPECT_EQ(Journal(), V{});
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(Service->DetacherDeSonResponsableLegal(Autre + 50, 1, true), EExceptionArticleInexistant);
  // A link to a guardian without row.
  Lier(Autre, g1 + 50, 2);
  EXPECT_THROW(Service->DetacherDeSonResponsableLegal(Autre, 2, true), EExceptionArticleInexistant);
  EXPECT_EQ(Journal(), V{});
}

// The legal guardian goes when asked and the pupil was his only one;
// otherwise only the link does.
TEST_F(ElevesDelegues, DetacherUnResponsableLegal) {
  struct Cas {
    const char* nom;
    bool deuxEleves;
    bool supprimer;
    bool responsableSupprime;
  };
  const Cas cas[] = {
      {"seul élève, suppression demandée", false, true, true},
      {"seul élève, sans suppression", false, false, false},
      {"deux élèves, suppression demandée", true, true, false},
  };
  uint32_t rang = 0;
  for (const Cas& c : cas) {
    const uint32_t eleve = CreerEleve(u"ELEVE" + IntToStr(++rang));
    const uint32_t responsable = Responsable(u"G" + IntToStr(rang));
    const uint32_t lien = Lier(eleve, responsable, 2);
    if (c.deuxEleves) Lier(Autre, responsable, 0);
    const int32_t avant = D.NombreAppels();
    Service->DetacherDeSonResponsableLegal(eleve, 2, c.supprimer);
    EXPECT_EQ(JournalDepuis(avant),
              V{c.responsableSupprime ? "IServiceResponsable.Supprimer(" + N(responsable) + ")"
                                      : "IServiceRelationEleveResponsable.Supprimer(" + N(lien) + ")"})
        << c.nom;
  }
}

// The pupil's meetings follow the detached guardian: one attended by
// another guardian too loses only his link; one he attends alone goes;
// another pupil's meetings stay.
TEST_F(ElevesDelegues, RencontresDuResponsableDetache) {
  const uint32_t g = Responsable(u"G");
  const uint32_t h = Responsable(u"H");
  const uint32_t lien = Lier(Eleve, g, 1);
  Lier(Autre, g, 1);
  const uint32_t aDeux = Rencontre(Eleve);
  const uint32_t lienADeux = Inviter(aDeux, g);
  Inviter(aDeux, h);
  const uint32_t seul = Rencontre(Eleve);
  Inviter(seul, g);
  Inviter(Rencontre(Autre), g);
  const uint32_t deH = Rencontre(Eleve);
  Inviter(deH, h);
  Service->DetacherDeSonResponsableLegal(Eleve, 1, true);
  EXPECT_EQ(Journal(), (V{"IServiceRelationRencontreResponsable.Supprimer(" + N(lienADeux) + ")",
                          "IServiceRencontre.Supprimer(" + N(seul) + ")",
                          "IServiceRelationEleveResponsable.Supprimer(" + N(lien) + ")"}));
}

// All the pupil's guardians: rank 1, rank 2, then the others, whose
// meetings are not touched.
TEST_F(ElevesDelegues, DetacherDeSesResponsables) {
  const uint32_t g1 = Responsable(u"G1");
  const uint32_t g2 = Responsable(u"G2");
  const uint32_t g3 = Responsable(u"G3");
  const uint32_t g4 = Responsable(u"G4");
  // The legal ones made in another order than the one they are visited in;
  // the others are visited in the order of their links.
  const uint32_t l4 = Lier(Eleve, g4, 0);
  Lier(Eleve, g3, 0);
  const uint32_t l2 = Lier(Eleve, g2, 2);
  Lier(Eleve, g1, 1);
  Lier(Autre, g2, 1);
  Lier(Autre, g4, 0);
  Inviter(Rencontre(Eleve), g4);
  Service->DetacherDeSesResponsables(Eleve, true);
  EXPECT_EQ(
      Journal(),
      (V{"IServiceResponsable.Supprimer(" + N(g1) + ")", "IServiceRelationEleveResponsable.Supprimer(" + N(l2) + ")",
         "IServiceRelationEleveResponsable.Supprimer(" + N(l4) + ")", "IServiceResponsable.Supprimer(" + N(g3) + ")"}));
  EXPECT_THROW(Service->DetacherDeSesResponsables(Autre + 50, true), EExceptionArticleInexistant);
}

}  // namespace ServicesEleveDeleguesTest
