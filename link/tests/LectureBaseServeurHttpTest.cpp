// The published base read from a downloaded stream: its file name first (a
// plain string), then the base's files agglomerated; the base takes that
// name before its files are read; an empty name is no base, and nothing is
// read. A reading that fails says why, and leaves its base no longer
// published (the main server gone while the reading fetched its services:
// the next base is published). The base written back for the main server:
// its files through a size-carrying formatter, the base marked as written
// meanwhile.
#include "link/LectureBaseServeurHttp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/NetBase.h"
#include "datacore/NetBaseChemins.h"
#include "datacore/VlmFormattersViraMel.h"
#include "datacore/tests/ProgressionEssai.h"
#include "foundation/BinaryFormatter.h"
#include "link/CustomInstanciateurBase.h"
#include "link/tests/AidesBaseFlux.h"
#include "link/tests/FichiersExternesEssai.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "storage/settings/NetFichierParametresVLM.h"

namespace LectureBaseServeurHttpTest {
namespace {

// The texts a reading shows, and whether the base was being written at
// each step reported.
class TProgressionTemoin : public ProgressionEssai::TProgressionMuette {
 public:
  explicit TProgressionTemoin(TNetBase* ABase) : TProgressionMuette(false), FBase(ABase) {}
  void Avancer(uint32_t) override {
    EcritureMarquee.push_back(FBase->EstOperationEnCours(onb_Ecriture));
    Noms.push_back(FBase->GetNomBase());
  }
  // At each step: whether the base was being written, and its name.
  std::vector<bool> EcritureMarquee;
  std::vector<Chaine> Noms;

 private:
  TNetBase* FBase;
};

// The stream the main server hands out: ANom, then the files of ASource.
void EcrireFlux(TMemoryStream& AFlux, const Chaine& ANom, TNetBase& ASource) {
  {
    TBinaryFormatter nom(TEncoding::UTF8(), true, &AFlux, false, nullptr);
    nom.WriteString(ANom);
  }
  TBinaryFormatterWithSize ecrivain(TEncoding::UTF8(), true, &AFlux, false, nullptr);
  ASource.EcrireDansFluxAgglomere(&ecrivain, false);
  AFlux.SetPosition(0);
}

TEST(LectureBaseServeurHttp, LeNomDuFluxDecideDeLaLecture) {
  struct TCas {
    const char* Nom;
    Chaine NomFlux;
    bool Lue;
    // Why it is not read.
    const char* Erreur;
  };
  const std::vector<TCas> cas = {
      {"un nom : la base est lue", u"College.vlm", true, ""},
      {"un nom vide : rien n'est lu", u"", false, "Le flux reçu ne nomme aucune base"},
  };
  for (const TCas& c : cas) {
    AidesBaseFlux::TDossierEssai dossier;
    AidesBaseFlux::TBaseFluxEssai source;
    source.Creer(dossier.Chemin(), 3);
    TMemoryStream flux;
    EcrireFlux(flux, c.NomFlux, *source.Base);

    AidesBaseFlux::TBaseFluxEssai cible;
    bool incompatibles = true;
    Chaine nom = u"avant";
    TProgressionTemoin progression(cible.Base.get());
    Chaine erreur;
    const bool lue =
        EcnPrincipalServeurHttp::LireBase(cible.Base.get(), &flux, false, incompatibles, &progression, nom, erreur);
    EXPECT_EQ(lue, c.Lue) << c.Nom;
    EXPECT_EQ(VersUtf8(erreur), c.Erreur) << c.Nom;
    EXPECT_FALSE(incompatibles) << c.Nom;
    EXPECT_EQ(nom, c.NomFlux) << c.Nom;
    // The base bears the main server's file name, already while its files
    // were read.
    EXPECT_EQ(NetBaseChemins::NomFichier(cible.Base->GetNomBase()), c.NomFlux) << c.Nom;
    EXPECT_EQ(progression.Noms.empty(), !c.Lue) << c.Nom;
    for (const Chaine& n : progression.Noms) EXPECT_EQ(NetBaseChemins::NomFichier(n), c.NomFlux) << c.Nom;
    EXPECT_EQ(cible.Base->EstOperationEnCours(onb_Chargee), c.Lue) << c.Nom;
    // Only the name was read from a stream without one.
    if (!c.Lue) EXPECT_LT(flux.GetPosition(), flux.GetSize()) << c.Nom;
  }
}

// What goes to the main server is the base's files through a size-carrying
// formatter (each file a counted block), which the same formatter reads back
// into a base; the base is marked as written only while it is.
TEST(LectureBaseServeurHttp, LaBaseEcriteRelitSesFichiers) {
  AidesBaseFlux::TDossierEssai dossier;
  AidesBaseFlux::TBaseFluxEssai source;
  source.Creer(dossier.Chemin(), 3);
  TProgressionTemoin progression(source.Base.get());
  TMemoryStream flux;
  IPtr<IResultat> erreur;
  EcnPrincipalServeurHttp::EcrireBaseCouranteDansFlux(source.Base.get(), &flux, &progression, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_GT(flux.GetSize(), 0);
  EXPECT_FALSE(source.Base->EstOperationEnCours(onb_Ecriture));
  ASSERT_FALSE(progression.EcritureMarquee.empty());
  for (bool marquee : progression.EcritureMarquee) EXPECT_TRUE(marquee);

  // Read back under a name, as the main server would hand it out.
  TMemoryStream telecharge;
  {
    TBinaryFormatterWithSize nom(TEncoding::UTF8(), true, &telecharge, false, nullptr);
    nom.WriteString(u"College.vlm");
  }
  flux.SetPosition(0);
  telecharge.CopyFrom(flux, flux.GetSize());
  telecharge.SetPosition(0);
  AidesBaseFlux::TBaseFluxEssai cible;
  bool incompatibles = true;
  Chaine nom;
  Chaine erreurLecture;
  EXPECT_TRUE(EcnPrincipalServeurHttp::LireBase(cible.Base.get(), &telecharge, false, incompatibles, nullptr, nom,
                                                erreurLecture))
      << VersUtf8(erreurLecture);
  EXPECT_EQ(nom, u"College.vlm");
}

// The program's instanciator as a reading meets it: the base of number 0
// becomes the published one as soon as its files are read, then the main
// server's services are fetched, which fails when the main server has gone
// meanwhile.
class TInstanciateurServicesEssai : public TCustomInstanciateurBase {
 public:
  TInstanciateurServicesEssai() : TCustomInstanciateurBase(false) {}
  void InstancierBase(int32_t, TBaseXi*&, TNetBase*&) override {}
  void GetInterlocuteurBase(IPtr<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = Interlocuteur; }
  void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override {
    AListe = IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassViraMel());
  }
  void ApresLectureBase(TNetBase* ANetBase) override {
    TCustomInstanciateurBase::ApresLectureBase(ANetBase);
    if (ServeurParti) throw Exception(u"Service non recensé {988F0D37-21DE-4D17-BADE-3E2A30EE991B}");
  }
  IPtr<IInterlocuteur> Interlocuteur;
  bool ServeurParti = false;
};

// A base of number 0 of that instanciator, freed with the test's scope as the
// data module frees a base that failed to load.
struct TBasePublieeEssai {
  explicit TBasePublieeEssai(IPersonnalisationNetBase* APersonnalisation)
      : BaseXi(TBaseXi::Creer<TBaseXiVlm>(0)),
        Base(std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                        nullptr, APersonnalisation, 0, BaseXi.get())) {}
  ~TBasePublieeEssai() { Base.reset(); }
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

Chaine BasePubliee(IInstanciateurBase& AInstanciateur, TNetBase* ABase) {
  try {
    return AInstanciateur.GetBasePubliee() == ABase ? u"celle-ci" : u"une autre";
  } catch (const Exception& E) {
    return E.Message();
  }
}

// The main server gone while the base's reading fetched its services: the
// reading fails, and the base it leaves is no longer the published one, nor
// the context of the main server's interlocutor, before it is freed; the next
// base then reads and is published.
TEST(LectureBaseServeurHttp, UneLectureEchoueeNeLaissePasSaBasePubliee) {
  AidesBaseFlux::TDossierEssai dossier;
  AidesBaseFlux::TBaseFluxEssai source;
  source.Creer(dossier.Chemin(), 3);
  TMemoryStream flux;
  EcrireFlux(flux, u"College.vlm", *source.Base);
  IPtr<TInstanciateurServicesEssai> instanciateur(new TInstanciateurServicesEssai());
  auto* interlocuteur = new TInterlocuteurEssai();
  instanciateur->Interlocuteur = IPtr<IInterlocuteur>(interlocuteur);
  bool incompatibles = false;
  Chaine nom;
  Chaine erreur;

  instanciateur->ServeurParti = true;
  {
    TBasePublieeEssai cible(instanciateur.get());
    EXPECT_FALSE(
        EcnPrincipalServeurHttp::LireBase(cible.Base.get(), &flux, false, incompatibles, nullptr, nom, erreur));
    EXPECT_EQ(VersUtf8(erreur), "Erreur lecture base - Service non recensé {988F0D37-21DE-4D17-BADE-3E2A30EE991B}");
    EXPECT_EQ(VersUtf8(BasePubliee(*instanciateur, cible.Base.get())), "Aucune base n'est publiée");
    EXPECT_FALSE(interlocuteur->FContexte);
    EXPECT_FALSE(cible.Base->EstOperationEnCours(onb_Chargee));
  }

  instanciateur->ServeurParti = false;
  flux.SetPosition(0);
  TBasePublieeEssai cible(instanciateur.get());
  EXPECT_TRUE(EcnPrincipalServeurHttp::LireBase(cible.Base.get(), &flux, false, incompatibles, nullptr, nom, erreur))
      << VersUtf8(erreur);
  EXPECT_TRUE(erreur.empty());
  EXPECT_EQ(VersUtf8(BasePubliee(*instanciateur, cible.Base.get())), "celle-ci");
  EXPECT_TRUE(interlocuteur->FContexte);
  EXPECT_TRUE(cible.Base->EstOperationEnCours(onb_Chargee));
  // The base leaves the publication as the program closes it.
  cible.Base->Fermer();
}

}  // namespace
}  // namespace LectureBaseServeurHttpTest
