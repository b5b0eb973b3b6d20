#include "web/RequeteHttpConsultation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "shell/CustomJournal.h"
#include "tables/people/TableTrv_Eleve.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"

namespace RequeteHttpConsultationTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// The "Exceptions" journal, kept in memory.
class TJournalExceptionsEssai : public TCustomJournal {
 public:
  TJournalExceptionsEssai() : TCustomJournal(u"Exceptions", u"/nulle-part/.log", true, 0, false) {}
  Chaine GetTypeMime() override { return u"text/plain"; }
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(U8(ATexte)); }
  std::vector<std::string> Lignes;
};

// A handler that records what the frame gave it, and raises what it is
// told to.
class TRequeteEssai : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteEssai);

 public:
  explicit TRequeteEssai(TBaseXiVlm* ABase = nullptr, TXmlDonnee* AXmlDonnee = nullptr)
      : TRequeteHttpConsultation(ABase, nullptr, AXmlDonnee) {}
  void Traiter(TypeParametresHttpConsultation& AParametres) override {
    ++Traitements;
    Recu = AParametres;
    if (Lever) Lever();
  }
  void Refuser(TypeParametresHttpConsultation&) override { ++Refus; }
  bool Verifier(TypeParametresHttpConsultation&) override { return Accepter; }
  std::function<void()> Lever;
  bool Accepter = true;
  int Traitements = 0;
  int Refus = 0;
  TypeParametresHttpConsultation Recu;
};

MK_DEFINIR_CLASSE(TRequeteEssai, TRequeteHttpConsultation, nullptr)

struct TEchange {
  explicit TEchange(ChaineVue ARequete) {
    Requete = TDocumentXml::Creer();
    Requete.ChargerXml(ARequete);
    Reponse = TDocumentXml::Creer();
    Reponse.ChargerXml(u"<R/>");
  }
  void Executer(TRequeteHttpConsultation& ARequete, TypeGenreEspace AEspace, uint32_t AUtilisateur = 7,
                uint32_t ASession = 12) {
    ARequete.Executer(Reponse.ElementDocument(), Requete.ElementDocument(), nullptr, ASession, AUtilisateur, AEspace);
  }
  std::string Answer() const { return U8(Reponse.ElementDocument().Xml()); }
  IXMLDocument Requete;
  IXMLDocument Reponse;
};

}  // namespace

TEST(RequeteHttpConsultation, ErreurDuTraitementEnMessageEtLigneDeJournal) {
  TJournalExceptionsEssai journal;
  IPtr<IConteneurHttp> garde(new TRequeteEssai);
  auto& requete = *dynamic_cast<TRequeteEssai*>(garde.get());

  // A message meant for the user travels as "Detail".
  TEchange avecMessage(u"<P/>");
  requete.Lever = [] { TExceptionHttpAvecMessage::Declencher(u"Le relevé de notes sera publié à partir du 05/01."); };
  avecMessage.Executer(requete, Espace_Eleve);
  EXPECT_EQ(avecMessage.Answer(),
            "<R><MessageErreur><Detail T=\"3\">Le relev\xC3\xA9 de notes sera publi\xC3\xA9 \xC3\xA0 partir du "
            "05/01.</Detail></MessageErreur></R>");

  // Any other error of the family: the message node alone.
  TEchange lecture(u"<P/>");
  requete.Lever = [] { TExceptionLectureXmlHttp::Declencher(u"Date"); };
  lecture.Executer(requete, Espace_Eleve);
  EXPECT_EQ(lecture.Answer(), "<R><MessageErreur/></R>");

  TEchange sansMessage(u"<P/>");
  requete.Lever = [] { TExceptionLectureXmlHttp::Declencher(); };
  sansMessage.Executer(requete, Espace_Eleve);

  EXPECT_EQ(journal.Lignes,
            (std::vector<std::string>{
                "[TRequeteEssai] TExceptionHttpAvecMessage - Le relev\xC3\xA9 de notes sera publi\xC3\xA9 "
                "\xC3\xA0 partir du 05/01.",
                "[TRequeteEssai] TExceptionLectureXmlHttp - Erreur lecture Xml < Date >",
                "[TRequeteEssai] TExceptionLectureXmlHttp - Erreur lecture Xml"}));

  // What is not of the family passes through, unanswered.
  TEchange etrangere(u"<P/>");
  requete.Lever = [] { throw std::runtime_error("hors famille"); };
  EXPECT_THROW(etrangere.Executer(requete, Espace_Eleve), std::runtime_error);
  EXPECT_EQ(etrangere.Answer(), "<R/>");
  EXPECT_EQ(journal.Lignes.size(), 3u);
}

TEST(RequeteHttpConsultation, SignatureLueOuRefus) {
  IPtr<IConteneurHttp> garde(new TRequeteEssai);
  auto& requete = *dynamic_cast<TRequeteEssai*>(garde.get());

  // A pupil's request is about the pupil himself; the tab comes from the
  // signature.
  TEchange eleve(u"<P><_Signature_><Onglet G=\"19\"/></_Signature_></P>");
  eleve.Executer(requete, Espace_Eleve, 31);
  ASSERT_EQ(requete.Traitements, 1);
  EXPECT_EQ(requete.Recu.Onglet, Onglet_Absences);
  EXPECT_EQ(requete.Recu.NumeroMembre, 31u);
  EXPECT_EQ(requete.Recu.GenreMembre, HttpRessource_Eleve);
  EXPECT_EQ(requete.Recu.GenreUtilisateur, HttpRessource_Eleve);
  EXPECT_EQ(requete.Recu.NumeroUtilisateur, 31u);
  EXPECT_EQ(requete.Recu.NumeroSession, 12u);
  EXPECT_EQ(requete.Recu.GenreEspace, Espace_Eleve);
  EXPECT_EQ(requete.Recu.NoeudParametres, eleve.Requete.ElementDocument());
  EXPECT_EQ(requete.Recu.Noeud, eleve.Reponse.ElementDocument());

  // Without signature: tab and member 0.
  TEchange sansSignature(u"<P/>");
  sansSignature.Executer(requete, Espace_Etablissement, 4);
  ASSERT_EQ(requete.Traitements, 2);
  EXPECT_EQ(requete.Recu.Onglet, Onglet_General_Racine);
  EXPECT_EQ(requete.Recu.NumeroMembre, 0u);
  EXPECT_EQ(requete.Recu.GenreMembre, HttpRessource_Aucune);
  EXPECT_EQ(requete.Recu.GenreUtilisateur, HttpRessource_Personnel);

  // A tab beyond the last one, a missing one, or a refusing check: Refuser
  // instead.
  for (const char16_t* signature : {u"<P><_Signature_><Onglet G=\"76\"/></_Signature_></P>",
                                    u"<P><_Signature_><Onglet G=\"300\"/></_Signature_></P>",
                                    u"<P><_Signature_/></P>"}) {
    TEchange refus(signature);
    refus.Executer(requete, Espace_Professeur);
    EXPECT_EQ(refus.Answer(), "<R/>") << U8(signature);
  }
  EXPECT_EQ(requete.Traitements, 2);
  EXPECT_EQ(requete.Refus, 3);
  requete.Accepter = false;
  TEchange verification(u"<P><_Signature_><Onglet G=\"19\"/></_Signature_></P>");
  verification.Executer(requete, Espace_Eleve);
  EXPECT_EQ(requete.Traitements, 2);
  EXPECT_EQ(requete.Refus, 4);
}

// A parent's request is about the child its signature names.
TEST(RequeteHttpConsultation, MembreDuParentLuDansLaSignature) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXmlDonnee donnee(base.get());
  TypeEleve eleve{};
  eleve.Nom = u"DURAND";
  eleve.Ident = 5000;
  const uint32_t numero = base->XiEleve()->CreerArticle(eleve);
  IPtr<IConteneurHttp> garde(new TRequeteEssai(base.get(), &donnee));
  auto& requete = *dynamic_cast<TRequeteEssai*>(garde.get());

  TEchange parent(u"<P><_Signature_><Membre G=\"4\" N=\"5000\"/><Onglet G=\"13\"/></_Signature_></P>");
  parent.Executer(requete, Mobile_Parent, 9);
  ASSERT_EQ(requete.Traitements, 1);
  EXPECT_EQ(requete.Recu.NumeroMembre, numero);
  EXPECT_EQ(requete.Recu.GenreMembre, HttpRessource_Eleve);
  EXPECT_EQ(requete.Recu.GenreUtilisateur, HttpRessource_Responsable);
  EXPECT_EQ(requete.Recu.Onglet, Onglet_Bulletin);

  // Without a member node, the parent's request is about no pupil.
  TEchange sansMembre(u"<P><_Signature_><Onglet G=\"13\"/></_Signature_></P>");
  sansMembre.Executer(requete, Espace_Parent, 9);
  ASSERT_EQ(requete.Traitements, 2);
  EXPECT_EQ(requete.Recu.NumeroMembre, 0u);
  EXPECT_EQ(requete.Recu.GenreMembre, HttpRessource_Eleve);
}

namespace {

// Work that finishes at its third poll, and runs while it is told to.
struct TTravailEssai : TObject {
  int Polls = 0;
  bool Actif = false;
};

class TRequeteDecaleeEssai : public TRequeteHttpConsultationDecalee {
 public:
  TRequeteDecaleeEssai() : TRequeteHttpConsultationDecalee(nullptr, nullptr, nullptr) {}
  bool TraitementTermine(TypeParametresHttpConsultation&, TObject& AEnCours) override {
    return ++static_cast<TTravailEssai&>(AEnCours).Polls == 3;
  }
  void LancerTraitement(TypeParametresHttpConsultation&, std::unique_ptr<TObject>& AEnCours) override {
    ++Lancements;
    auto travail = std::make_unique<TTravailEssai>();
    travail->Actif = LancerActif;
    Travaux.push_back(travail.get());
    AEnCours = std::move(travail);
  }
  bool TraitementActif(const TObject& AEnCours) const override {
    return static_cast<const TTravailEssai&>(AEnCours).Actif;
  }
  int Lancements = 0;
  bool LancerActif = false;
  // Every work started, in order (freed with the request's pending work).
  std::vector<TTravailEssai*> Travaux;
};

std::string Identifiant(const TEchange& AEchange) {
  const IXMLNode id = AEchange.Reponse.ElementDocument().SelectionnerNoeud(u"IDRequeteEnCours");
  return id ? U8(id.Texte()) : std::string();
}

}  // namespace

TEST(RequeteHttpConsultationDecalee, IdentifiantDonnePuisSuiviJusquAFin) {
  IPtr<IConteneurHttp> garde(new TRequeteDecaleeEssai);
  auto& requete = *dynamic_cast<TRequeteDecaleeEssai*>(garde.get());

  TEchange debut(u"<P/>");
  debut.Executer(requete, Espace_Eleve);
  const std::string id = Identifiant(debut);
  ASSERT_EQ(id.size(), 38u);
  EXPECT_EQ(requete.Lancements, 1);
  EXPECT_EQ(requete.NombreTraitementsEnCours(), 1u);
  EXPECT_EQ(debut.Answer(), "<R><IDRequeteEnCours T=\"3\">" + id + "</IDRequeteEnCours></R>");

  const std::string poll = "<P><IDRequeteEnCours T=\"3\">" + id + "</IDRequeteEnCours></P>";
  // Another session, another user or another space is not answered, and
  // its polls do not touch the work.
  const struct {
    const char* Cas;
    TypeGenreEspace Espace;
    uint32_t Utilisateur, Session;
  } autres[] = {{"autre session", Espace_Eleve, 7, 13},
                {"autre utilisateur", Espace_Eleve, 8, 12},
                {"autre espace", Espace_Parent, 7, 12}};
  for (const auto& a : autres) {
    TEchange autre(DepuisUtf8(poll));
    autre.Executer(requete, a.Espace, a.Utilisateur, a.Session);
    EXPECT_EQ(autre.Answer(), "<R/>") << a.Cas;
  }
  EXPECT_EQ(requete.NombreTraitementsEnCours(), 1u);
  for (int i = 0; i < 2; ++i) {
    TEchange enCours(DepuisUtf8(poll));
    enCours.Executer(requete, Espace_Eleve);
    EXPECT_EQ(Identifiant(enCours), id);
  }
  TEchange fin(DepuisUtf8(poll));
  fin.Executer(requete, Espace_Eleve);
  EXPECT_EQ(fin.Answer(), "<R/>");
  EXPECT_EQ(requete.NombreTraitementsEnCours(), 0u);

  // An identifier never issued (or already finished) writes nothing and
  // starts nothing.
  TEchange inconnu(DepuisUtf8(poll));
  inconnu.Executer(requete, Espace_Eleve);
  EXPECT_EQ(inconnu.Answer(), "<R/>");
  EXPECT_EQ(requete.Lancements, 1);
}

namespace {

// Starts a work as the given session; its identifier, empty when refused.
std::string Lancer(TRequeteDecaleeEssai& ARequete, uint32_t ASession = 12, std::string* AReponse = nullptr) {
  TEchange debut(u"<P/>");
  debut.Executer(ARequete, Espace_Eleve, 7, ASession);
  if (AReponse) *AReponse = debut.Answer();
  return Identifiant(debut);
}

// Whether the work of that identifier is still pending for its session
// (one poll more counted).
bool EnAttente(TRequeteDecaleeEssai& ARequete, const std::string& AId, uint32_t ASession = 12) {
  TEchange poll(DepuisUtf8("<P><IDRequeteEnCours T=\"3\">" + AId + "</IDRequeteEnCours></P>"));
  poll.Executer(ARequete, Espace_Eleve, 7, ASession);
  return Identifiant(poll) == AId;
}

}  // namespace

// A session starting work after work, none polled, keeps its last few
// pending: each new one forgets the session's oldest that no longer runs.
// Another session's works are not touched.
TEST(RequeteHttpConsultationDecalee, QuelquesTravauxParSession) {
  IPtr<IConteneurHttp> garde(new TRequeteDecaleeEssai);
  auto& requete = *dynamic_cast<TRequeteDecaleeEssai*>(garde.get());
  const std::string autre = Lancer(requete, 13);
  std::vector<std::string> ids;
  for (int i = 0; i < 50; ++i) ids.push_back(Lancer(requete));
  EXPECT_EQ(requete.Lancements, 51);
  EXPECT_EQ(requete.NombreTraitementsEnCours(), TRequeteHttpConsultationDecalee::cTraitementsParSession + 1);
  for (size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(EnAttente(requete, ids[i]), i + TRequeteHttpConsultationDecalee::cTraitementsParSession >= ids.size())
        << i;
  EXPECT_TRUE(EnAttente(requete, autre, 13));
}

// While all of a session's pending works still run, a new one is refused
// as busy and nothing starts; once one of them no longer runs, it makes
// room. A running work is never forgotten.
TEST(RequeteHttpConsultationDecalee, RefuseeQuandToutesTournent) {
  IPtr<IConteneurHttp> garde(new TRequeteDecaleeEssai);
  auto& requete = *dynamic_cast<TRequeteDecaleeEssai*>(garde.get());
  requete.LancerActif = true;
  std::vector<std::string> ids;
  for (size_t i = 0; i < TRequeteHttpConsultationDecalee::cTraitementsParSession; ++i) ids.push_back(Lancer(requete));
  std::string reponse;
  EXPECT_EQ(Lancer(requete, 12, &reponse), "");
  EXPECT_EQ(reponse,
            "<R><MessageErreur><Detail T=\"3\">Le serveur est occupé : votre demande n'a pas été prise en compte, "
            "veuillez la renouveler dans quelques instants.</Detail></MessageErreur></R>");
  EXPECT_EQ(requete.Lancements, static_cast<int>(TRequeteHttpConsultationDecalee::cTraitementsParSession));
  // Another session still starts its own.
  EXPECT_NE(Lancer(requete, 14), "");
  requete.Travaux[2]->Actif = false;
  const std::string nouveau = Lancer(requete);
  EXPECT_NE(nouveau, "");
  EXPECT_FALSE(EnAttente(requete, ids[2]));
  for (const size_t i : {size_t{0}, size_t{1}, size_t{3}}) EXPECT_TRUE(EnAttente(requete, ids[i])) << i;
  EXPECT_TRUE(EnAttente(requete, nouveau));
}

// A work nobody polled for ten minutes and that no longer runs is forgotten
// when any session starts one; one polled meanwhile, and one still running,
// stay.
TEST(RequeteHttpConsultationDecalee, AbandonneesOubliees) {
  const TDateTime debut = EncodeDate(2025, 10, 15) + EncodeTime(9, 0, 0, 0);
  FixerHorloge(debut);
  {
    IPtr<IConteneurHttp> garde(new TRequeteDecaleeEssai);
    auto& requete = *dynamic_cast<TRequeteDecaleeEssai*>(garde.get());
    const std::string abandonnee = Lancer(requete, 20);
    const std::string suivie = Lancer(requete, 21);
    requete.LancerActif = true;
    const std::string active = Lancer(requete, 22);
    requete.LancerActif = false;
    FixerHorloge(debut + 300.0 / 86400.0);
    EXPECT_TRUE(EnAttente(requete, suivie, 21));
    FixerHorloge(debut + 601.0 / 86400.0);
    EXPECT_NE(Lancer(requete, 23), "");
    EXPECT_EQ(requete.NombreTraitementsEnCours(), 3u);
    EXPECT_FALSE(EnAttente(requete, abandonnee, 20));
    EXPECT_TRUE(EnAttente(requete, suivie, 21));
    EXPECT_TRUE(EnAttente(requete, active, 22));
  }
  LibererHorloge();
}

// Sessions start and poll their works on several request threads at once:
// every one is given its own identifier, followed to its end, and nothing
// stays pending.
TEST(RequeteHttpConsultationDecalee, DesSessionsSurPlusieursFilsALaFois) {
  IPtr<IConteneurHttp> garde(new TRequeteDecaleeEssai);
  auto& requete = *dynamic_cast<TRequeteDecaleeEssai*>(garde.get());
  constexpr int kFils = 6;
  constexpr int kTravauxParFil = 20;
  std::vector<int> suivis(kFils, 0);
  std::vector<std::thread> fils;
  for (int i = 0; i < kFils; ++i) {
    fils.emplace_back([&, i] {
      const uint32_t session = 100 + static_cast<uint32_t>(i);
      for (int t = 0; t < kTravauxParFil; ++t) {
        const std::string id = Lancer(requete, session);
        // The work finishes at its third poll.
        if (id.size() == 38 && EnAttente(requete, id, session) && EnAttente(requete, id, session) &&
            !EnAttente(requete, id, session))
          ++suivis[i];
      }
    });
  }
  for (std::thread& f : fils) f.join();
  for (int i = 0; i < kFils; ++i) EXPECT_EQ(suivis[i], kTravauxParFil) << i;
  EXPECT_EQ(requete.Lancements, kFils * kTravauxParFil);
  EXPECT_EQ(requete.NombreTraitementsEnCours(), 0u);
}

}  // namespace RequeteHttpConsultationTest
