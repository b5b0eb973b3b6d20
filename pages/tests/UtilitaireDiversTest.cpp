#include "pages/UtilitaireDivers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/BaseXi.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "foundation/BaseCourante.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/ConfigurationFichierExterneServeurHttp.h"
#include "link/I_GestionnaireCacheFichiersExternes.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "platform/BoucleMessages.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpAbsence.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "pages/VlmUtilitaireHttpCahierDeTextes.h"
#include "pages/VlmUtilitaireHttpCompetences.h"
#include "pages/VlmUtilitaireHttpEmploiDuTemps.h"
#include "pages/VlmUtilitaireHttpListe.h"
#include "pages/VlmUtilitaireHttpListeDEleve.h"
#include "pages/VlmUtilitaireHttpListeDeProfesseur.h"
#include "pages/VlmUtilitaireHttpListePeriodesNotation.h"
#include "pages/VlmUtilitaireHttpListeServices.h"
#include "pages/VlmUtilitaireHttpLiveEdu.h"
#include "pages/tests/FichierPublieEssai.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "queries/Requetes_Places.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/marks/TableTrv_Mention.h"
#include "web/VlmXmlDonnee.h"

namespace UtilitaireDiversTest {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// A test base, its XML context, the builders over it and an answer
// document whose root is "R".
class Builders : public ::testing::Test {
 protected:
  Builders()
      : Base(NouvelleBaseXiTrvEssai()),
        Donnee(Base.get()),
        Liste(Base.get(), &Donnee, nullptr),
        Document(TDocumentXml::Creer()),
        Racine(Document.CreerElement(u"R")),
        Parametres(Document.CreerElement(u"P")) {
    Document.SetElementDocument(Racine);
  }
  TUtilitaireDivers& Divers() { return *Liste.UtilitaireDivers(); }
  std::string Xml() const { return U8(Racine.Xml()); }
  std::string Ident(TXiClientServeur_* ATable, uint32_t ANumero) const {
    return std::to_string(ATable->GetIdentDeNumero(ANumero));
  }
  void Date(const char16_t* ANom, const char16_t* ATexte) {
    IXMLNode noeud = Document.CreerElement(ANom);
    noeud.EcrireAttribut(u"T", u"7");
    noeud.SetTexte(ATexte);
    Parametres.AjouterEnfant(noeud);
  }
  uint32_t JourFerie(TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie jour{};
    jour.DateDebut = ADebut;
    jour.DateFin = AFin;
    return CreerLigne(*Base->XiJourFerie(), jour);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
  IXMLNode Racine;
  IXMLNode Parametres;
};

TEST_F(Builders, CalendrierSansVacances) {
  Date(u"DateDebut", u"01/09/2025");
  Date(u"DateFin", u"03/07/2026 17:30:00");
  Divers().AjouterCalendrier(Racine, Parametres);
  EXPECT_EQ(Xml(),
            "<R><PremiereDate T=\"7\">01/09/2025</PremiereDate>"
            "<DerniereDate T=\"7\">03/07/2026 17:30:00</DerniereDate><Ferie N=\"0\"/></R>");
}

TEST_F(Builders, CalendrierSansDates) {
  JourFerie(EncodeDate(2025, 10, 18), EncodeDate(2025, 11, 2));
  Divers().AjouterCalendrier(Racine, Parametres);
  // No span: no date value, and no holiday overlaps nothing.
  EXPECT_EQ(Xml(), "<R><Ferie N=\"0\"/></R>");
}

TEST_F(Builders, CalendrierVacancesQuiTouchentLaPeriode) {
  // Created out of order: the answer follows the start dates.
  const uint32_t apres = JourFerie(EncodeDate(2026, 2, 14), EncodeDate(2026, 3, 1));
  const uint32_t avant = JourFerie(EncodeDate(2025, 10, 18), EncodeDate(2025, 11, 2));
  const uint32_t finAuDebut = JourFerie(EncodeDate(2025, 12, 20), EncodeDate(2026, 1, 5));
  const uint32_t debutALaFin = JourFerie(EncodeDate(2026, 2, 10), EncodeDate(2026, 2, 11));
  const uint32_t dedans = JourFerie(EncodeDate(2026, 1, 19), EncodeDate(2026, 1, 19));
  // The span starts during the day of a holiday's last day, which the
  // holiday still covers.
  Date(u"DateDebut", u"05/01/2026 10:00:00");
  Date(u"DateFin", u"10/02/2026");
  Divers().AjouterCalendrier(Racine, Parametres);
  TXiClientServeur_* table = Base->XiJourFerie();
  EXPECT_EQ(Xml(), "<R><PremiereDate T=\"7\">05/01/2026 10:00:00</PremiereDate>"
                   "<DerniereDate T=\"7\">10/02/2026</DerniereDate><Ferie N=\"0\">"
                   "<Vacance N=\"" + Ident(table, finAuDebut) + "\"><DateDebut T=\"7\">20/12/2025</DateDebut>"
                   "<DateFin T=\"7\">05/01/2026</DateFin></Vacance>"
                   "<Vacance N=\"" + Ident(table, dedans) + "\"><DateDebut T=\"7\">19/01/2026</DateDebut>"
                   "<DateFin T=\"7\">19/01/2026</DateFin></Vacance>"
                   "<Vacance N=\"" + Ident(table, debutALaFin) + "\"><DateDebut T=\"7\">10/02/2026</DateDebut>"
                   "<DateFin T=\"7\">11/02/2026</DateFin></Vacance>"
                   "</Ferie></R>")
      << avant << apres;
}

TEST_F(Builders, MentionsCommencentParAucune) {
  TXiMention* table = Base->XiMention();
  std::string attendu = "<R><Mentions><Mention L=\"Aucune\"/>";
  // The base's own mentions, if it has some, follow in ascending number.
  for (const uint32_t numero : *table) {
    TypeMention mention;
    ASSERT_TRUE(table->TryLireArticle(numero, mention));
    attendu += "<Mention N=\"" + Ident(table, numero) + "\" L=\"" + U8(mention.Libelle) + "\"/>";
  }
  {
    Divers().AjouterMentions(Racine);
    EXPECT_EQ(Xml(), attendu + "</Mentions></R>");
    Racine.RetirerEnfant(Racine.PremierEnfant());
  }
  TypeMention bien{};
  bien.Libelle = u"Bien";
  const uint32_t numeroBien = CreerLigne(*table, bien);
  TypeMention tresBien{};
  tresBien.Libelle = u"Très bien";
  const uint32_t numeroTresBien = CreerLigne(*table, tresBien);
  Divers().AjouterMentions(Racine);
  EXPECT_EQ(Xml(), attendu + "<Mention N=\"" + Ident(table, numeroBien) + "\" L=\"Bien\"/>" + "<Mention N=\"" +
                       Ident(table, numeroTresBien) + "\" L=\"Très bien\"/></Mentions></R>");
}

TEST_F(Builders, FichesResponsables) {
  const uint32_t eleve = CreerLigneAvec(*Base->XiEleve(), &TypeEleve::Nom, Chaine(u"Durand"));
  const uint32_t autreEleve = CreerLigneAvec(*Base->XiEleve(), &TypeEleve::Nom, Chaine(u"Martin"));
  TypeCoordonnees coordonnees{};
  coordonnees.TelephoneFixe = u"0145000000";
  coordonnees.TelephonePortable.Indicatif = u"33";
  coordonnees.TelephonePortable.Numero = u"0612345678";
  coordonnees.AutreTelephone = u"0299000000";
  coordonnees.SMSAutorise = true;
  const uint32_t numeroCoordonnees = CreerLigne(*Base->XiCoordonnees(), coordonnees);
  TypeResponsable mere{};
  mere.Nom = u"Durand";
  mere.Prenoms = u"Anne";
  mere.NumeroCoordonnees = numeroCoordonnees;
  const uint32_t numeroMere = CreerLigne(*Base->XiResponsable(), mere);
  TypeResponsable pere{};
  pere.Nom = u"Durand";
  pere.Prenoms = u"Paul";
  const uint32_t numeroPere = CreerLigne(*Base->XiResponsable(), pere);
  TypeResponsable autre{};
  autre.Nom = u"Martin";
  const uint32_t numeroAutre = CreerLigne(*Base->XiResponsable(), autre);
  const auto relation = [&](uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable lien{};
    lien.NumeroEleve = AEleve;
    lien.NumeroResponsable = AResponsable;
    lien.ResponsableLegal = ARang;
    CreerLigne(*Base->XiRelationEleveResponsable(), lien);
  };
  relation(eleve, numeroPere, 2);
  relation(eleve, numeroMere, 1);
  relation(autreEleve, numeroAutre, 1);

  Divers().AjouterFichesResponsables(Racine, eleve);
  const IXMLNode fiches = Racine.PremierEnfant();
  ASSERT_TRUE(fiches);
  EXPECT_EQ(U8(fiches.NomNoeud()), "FichesResponsables");
  const std::vector<IXMLNode> r = fiches.Enfants();
  ASSERT_EQ(r.size(), 2u);
  const auto attribut = [](const IXMLNode& ANoeud, const char16_t* ANom) {
    Chaine valeur;
    ANoeud.LireAttribut(ANom, valeur);
    return U8(valeur);
  };
  // The index gives the first legal guardian first.
  TXiClientServeur_* responsables = Base->XiResponsable();
  EXPECT_EQ(U8(r[0].NomNoeud()), "R");
  EXPECT_EQ(attribut(r[0], u"G"), "5");
  EXPECT_EQ(attribut(r[0], u"N"), Ident(responsables, numeroMere));
  EXPECT_FALSE(attribut(r[0], u"L").empty());
  std::string enfants;
  for (const IXMLNode& enfant : r[0].Enfants()) enfants += U8(enfant.Xml());
  EXPECT_EQ(enfants,
            "<I_RLegal T=\"1\">1</I_RLegal><TelFixe T=\"3\">0145000000</TelFixe><TelP T=\"3\">0612345678</TelP>"
            "<IndP T=\"3\">33</IndP><TelAutre T=\"3\">0299000000</TelAutre><AccepteSMS T=\"2\">true</AccepteSMS>");
  // A guardian without contact details reads a new contact row: empty
  // numbers, the default dialling prefix, and no consent at all.
  EXPECT_EQ(attribut(r[1], u"N"), Ident(responsables, numeroPere));
  enfants.clear();
  for (const IXMLNode& enfant : r[1].Enfants()) enfants += U8(enfant.Xml());
  EXPECT_EQ(enfants, "<I_RLegal T=\"1\">2</I_RLegal><TelFixe T=\"3\"></TelFixe><TelP T=\"3\"></TelP>"
                     "<IndP T=\"3\">+33</IndP><TelAutre T=\"3\"></TelAutre>");
}

TEST_F(Builders, FichesResponsablesDUnElevSansResponsable) {
  const uint32_t eleve = CreerLigneAvec(*Base->XiEleve(), &TypeEleve::Nom, Chaine(u"Seul"));
  Divers().AjouterFichesResponsables(Racine, eleve);
  EXPECT_EQ(Xml(), "<R><FichesResponsables/></R>");
}

// A bare base whose cache records the priorities asked for.
class TBaseXiVideEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override {}
};

struct TypePriorite {
  uint32_t Fichier;
  uint32_t Priorite;
  bool operator==(const TypePriorite&) const = default;
};

class TNetBaseCacheEssai : public TNetBase, public IGestionnaireCacheFichiersExternes {
 public:
  TNetBaseCacheEssai(int32_t ANumero, TBaseXi* ABaseXi, std::vector<TypePriorite>* APriorites)
      : TNetBase(static_cast<uint32_t>(ANumero), nullptr, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi),
        FPriorites(APriorites) {}
  void ArriveeFlux(uint32_t, const Chaine&, TypeCompteRenduActionFichierExterne, TFluxSerialisable*) override {}
  void ChangerPriorite(uint32_t AFichier, uint32_t APriorite) override { FPriorites->push_back({AFichier, APriorite}); }
  bool JournalActif() override { return false; }
  void AfficherJournal() override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseCacheEssai, IGestionnaireCacheFichiersExternes>(this, AIID, AObj) ||
           TNetBase::ChercherInterface(AIID, AObj);
  }

 private:
  std::vector<TypePriorite>* FPriorites;
};

class TInstanciateurCacheEssai : public TObjetInterfacable, public IInstanciateurBase {
 public:
  explicit TInstanciateurCacheEssai(std::vector<TypePriorite>* APriorites)
      : TObjetInterfacable(true), FPriorites(APriorites) {}
  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = new TBaseXiVideEssai(ANumeroBase);
    ANetBase = new TNetBaseCacheEssai(ANumeroBase, ABaseXi, FPriorites);
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurCacheEssai, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  std::vector<TypePriorite>* FPriorites;
};

TEST(HttpDivers, UrlDUnFichierNonPublieEtPrioriteDuCache) {
  const int32_t numero = ListeNetBases::RangLibre();
  Stockage::TGardeBaseCourante garde(numero);
  // No base there: an empty URL, and no base is made for the question.
  EXPECT_EQ(THttpDivers::GetUrlFichierExterne(nullptr, 12), u"");
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(numero));

  std::vector<TypePriorite> priorites;
  ASSERT_NE(ListeNetBases::ListeNetBases()->GetNetBase(
                numero, IPtr<IInstanciateurBase>(new TInstanciateurCacheEssai(&priorites))),
            nullptr);
  TGestionnaireFichiersPubliesRurovEra gestionnaire;
  // Not published: still an empty URL, but the cache is asked to fetch it.
  EXPECT_EQ(THttpDivers::GetUrlFichierExterne(&gestionnaire, 12), u"");
  EXPECT_EQ(priorites, (std::vector<TypePriorite>{{12, 2}}));
  ListeNetBases::LibererNetBase(numero);
}

// A page built on a request thread hands the cache's change to the main
// thread, for the base the page was built on: nothing is asked of the
// cache from the other thread.
TEST(HttpDivers, PrioriteDuCacheDemandeeParUnAutreFil) {
  const int32_t numero = ListeNetBases::RangLibre();
  std::vector<TypePriorite> priorites;
  ASSERT_NE(ListeNetBases::ListeNetBases()->GetNetBase(
                numero, IPtr<IInstanciateurBase>(new TInstanciateurCacheEssai(&priorites))),
            nullptr);
  TGestionnaireFichiersPubliesRurovEra gestionnaire;
  Chaine url = u"?";
  std::thread fil([&] {
    const Stockage::TGardeBaseCourante garde(numero);
    url = THttpDivers::GetUrlFichierExterne(&gestionnaire, 12);
  });
  fil.join();
  EXPECT_EQ(url, u"");
  EXPECT_TRUE(priorites.empty());
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return !priorites.empty(); }, std::chrono::seconds(20)));
  EXPECT_EQ(priorites, (std::vector<TypePriorite>{{12, 2}}));
  ListeNetBases::LibererNetBase(numero);
}

TEST(HttpDivers, UrlDUnFichierPublie) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiFichierExterne* table = base->XiFichierExterne();
  PublierDocJointsEssai(*table);
  TypeFichierExterne fichier{};
  fichier.Ident = 40;
  fichier.Genre = 1;
  fichier.CheminRelatif = u"Sorties\\Programme.PDF";
  fichier.Taille = 7;
  fichier.Checksum = u"0CC175B9";
  const uint32_t numero = table->CreerArticle(fichier);
  TGestionnaireFichiersPubliesRurovEra gestionnaire;
  gestionnaire.DemarrerSynchronisation(base.get(), table);
  EXPECT_EQ(VersUtf8(THttpDivers::GetUrlFichierExterne(&gestionnaire, numero)),
            "FichiersExternes/docjoint/sorties/programme.pdf");
  // Another number is not published.
  EXPECT_EQ(THttpDivers::GetUrlFichierExterne(&gestionnaire, numero + 1), u"");
  // The builder asks its own manager.
  TXmlDonnee donnee(base.get());
  TListeUtilitaires liste(base.get(), &donnee, &gestionnaire);
  EXPECT_EQ(liste.UtilitaireDivers()->GetUrlFichierExterne(numero), THttpDivers::GetUrlFichierExterne(&gestionnaire, numero));
  struct Appel {
    Chaine Url;
    void* Donnees = nullptr;
    void* Contexte = nullptr;
  } appel;
  int donnees = 0;
  int contexte = 0;
  liste.UtilitaireDivers()->AppelerAvecUrlFichierExterne(
      &donnees, numero, &contexte,
      [](void* AUtilisateur, const Chaine& AUrl, void* ADonnees, void* AContexte) {
        *static_cast<Appel*>(AUtilisateur) = {AUrl, ADonnees, AContexte};
      },
      &appel);
  EXPECT_EQ(VersUtf8(appel.Url), "FichiersExternes/docjoint/sorties/programme.pdf");
  EXPECT_EQ(appel.Donnees, &donnees);
  EXPECT_EQ(appel.Contexte, &contexte);
  gestionnaire.StopperSynchronisation();
}

TEST_F(Builders, PlaceCouranteDeDate) {
  TRequetesPlaces* places = Base->RequetesPlaces();
  const uint32_t placesParJour = places->PlaceDeDate(EncodeDate(2025, 9, 2)) - places->PlaceDeDate(EncodeDate(2025, 9, 1));
  ASSERT_GT(placesParJour, 0u);
  // At midnight, before the first slot of the day: the day's first place.
  FixerHorloge(EncodeDate(2025, 10, 15));
  EXPECT_EQ(Divers().PlaceCouranteDeDate(EncodeDate(2025, 9, 1)), 0u);
  // The place within the week, whatever the week; the date's own time is
  // not the one used.
  EXPECT_EQ(Divers().PlaceCouranteDeDate(EncodeDate(2025, 9, 2) + 0.75), placesParJour);
  EXPECT_EQ(Divers().PlaceCouranteDeDate(EncodeDate(2025, 9, 10)), 2 * placesParJour);
  // Before the year's grid.
  EXPECT_EQ(Divers().PlaceCouranteDeDate(EncodeDate(2025, 8, 27)), 0u);
  LibererHorloge();
}

TEST(ListeUtilitaires, UnConstructeurParBase) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXmlDonnee donnee(base.get());
  IPtr<IConteneurHttp> divers;
  TUtilitaireDivers* brut = nullptr;
  {
    TListeUtilitaires liste(base.get(), &donnee, nullptr);
    ASSERT_NE(liste.UtilitaireDivers(), nullptr);
    EXPECT_EQ(liste.UtilitaireDivers()->BaseXiVlm(), base.get());
    EXPECT_EQ(liste.UtilitaireDivers()->XmlDonnee(), &donnee);
    // The general builder, the lesson book's, the timetable's, the periods',
    // the lists', the teacher's, the pupil's, the services', the report
    // cards', the absences', the outside mail account's and the
    // competences'.
    EXPECT_EQ(liste.Nombre(), 12);
    for (TConteneurHttp* utilitaire :
         std::initializer_list<TConteneurHttp*>{liste.UtilitaireCahierDeTextes(),
                                                liste.UtilitaireListePeriodesNotation(), liste.UtilitaireListe(),
                                                liste.UtilitaireListeDeProfesseur(), liste.UtilitaireListeDEleve(),
                                                liste.UtilitaireListeServices(), liste.UtilitaireBulletinEtReleve(),
                                                liste.UtilitaireAbsence(), liste.UtilitaireCompetences(),
                                                liste.UtilitaireCahierDeTextes(),
                                                liste.UtilitaireEmploiDuTemps(),
                                                liste.UtilitaireLiveEdu()}) {
      ASSERT_NE(utilitaire, nullptr);
      EXPECT_EQ(utilitaire->BaseXiVlm(), base.get());
    }
    brut = liste.UtilitaireDivers();
    divers = IPtr<IConteneurHttp>(brut);
    EXPECT_EQ(liste.UtilitaireDivers()->NombreReferences(), 2);
  }
  // The list let its reference go; a caller's keeps the builder alive.
  EXPECT_EQ(brut->NombreReferences(), 1);
}

}  // namespace UtilitaireDiversTest
