// The product's option switches: every field of the record, in its order,
// with its compiled-in default; the program-wide record starts from them,
// and the switch that is no option of the file stays out of the wrapper.
#include "shell/OptionsProduits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "shell/OptionsWrappers.h"
#include "shell/tests/DossierEssaiConfiguration.h"

namespace OptionsProduitsTest {

namespace {

struct CasOption {
  const char16_t* nom;
  int32_t defaut;  // a Boolean's byte, or the integer
};

// The record's fields in their order; the nested record by its one field.
const CasOption kOptionsApplication[] = {
    {u"debug", 0},
    {u"VerificationSynchroRequete", 0},
    {u"AdmissionPostBac", 1},
    {u"ExportLPC", 1},
    {u"ImportGIBIIViaLPC", 1},
    {u"CandidateRelease", 0},
    {u"IdentDevoirDansCommentaire", 0},
    {u"AfficherCoutSMS", 0},
    {u"TestHebergement", 1},
    {u"TaillePaquetPourHebergement", 0},
    {u"ToujoursCahierTexte", 0},
    {u"ImportGIBII", 1},
    {u"EditerAvecTinyMCE", 1},
    {u"ProgressionSansSousDossier", 0},
    {u"AutoriseAccesAuxProgressions", 0},
    {u"ActiverLaGestionDesTAFsDansLesProgressions", 0},
    {u"AutoriseAffectationElementsProgressionAuxCours", 0},
    {u"ActiverRemplissageProgressionsDepuisCahierDeTextes", 0},
    {u"ParametreCommentaireOrientation", 0},
    {u"AutorisationsPersonnelsAgenda", 0},
    {u"ExportNotaNet", 0},
    {u"SaisiePersonnelsActualites", 0},
    {u"TracePublipostage", 0},
    {u"ExportInfoEleveEnClaire", 0},
    {u"ModifierModaliteDElection", 0},
    {u"AdmissionPostBac_3emeEtape", 1},
};

int32_t ValeurChamp(const TypeOptionsApplication& AOptions, const TChampTypeInfo& AChamp) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&AOptions) + AChamp.Offset;
  if (AChamp.Type->Taille == sizeof(int32_t)) {
    int32_t valeur;
    std::memcpy(&valeur, octets, sizeof valeur);
    return valeur;
  }
  return *octets;
}

}  // namespace

TEST(OptionsProduits, OptionsApplicationChampsEtDefauts) {
  const TTypeInfo& type = TypeInfo_TypeOptionsApplication;
  const int32_t nbCas = static_cast<int32_t>(std::size(kOptionsApplication));
  ASSERT_EQ(type.NombreChamps, nbCas);
  for (int32_t i = 0; i < nbCas; ++i) {
    const CasOption& c = kOptionsApplication[i];
    const TChampTypeInfo& champ = type.Champs[i];
    EXPECT_EQ(Chaine(champ.Nom), Chaine(c.nom)) << i;
    EXPECT_EQ(ValeurChamp(cOptionsApplicationDefaut, champ), c.defaut) << VersUtf8(c.nom);
  }
  EXPECT_EQ(cOptionsApplicationDefaut.VerificationSynchroRequete.actif.Octet, 0);
}

TEST(OptionsProduits, OptionsApplicationCandidateReleaseHorsDuFichier) {
  TOptionsWrapperVIRAMEL wrapper;
  wrapper.Initialiser();
  bool trouve = false;
  for (int32_t i = 0; i < wrapper.GetNbOptions(); ++i) {
    EXPECT_NE(wrapper.GetNomOptionNumero(i), u"CandidateRelease");
    if (wrapper.GetNomOptionNumero(i) == u"ActiverLaGestionDesTAFsDansLesProgressions") trouve = true;
  }
  EXPECT_TRUE(trouve);
}

// The HTTP servers' common options: without an option file the defaults;
// the group that names the file; the four options with their descriptions,
// then the two of the CAS server's own.
TEST(OptionsProduits, CommunProduitsServeurHttpSansFichier) {
  DossierEssaiConfiguration dossier;
  GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes = 5;
  GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas = false;
  ChargerOptions();
  EXPECT_EQ(GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes, 1800);
  EXPECT_TRUE(GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas);
  EXPECT_FALSE(GOptionsCommunProduitsServeurHttp.ActiverGenerationCertificat);
  EXPECT_FALSE(GOptionsCommunProduitsServeurHttp.PermettreUsurpationUrlClientCas);
  TOptionsWrapperCommunProduitsServeurHttp wrapper;
  EXPECT_EQ(wrapper.NomOptions(), u"Options CommunProduits .NET");
  EXPECT_EQ(wrapper.FichierSauvegarde(), dossier.CheminU("programme/Options CommunProduits .NET.xml"));
  const struct {
    const char16_t* Nom;
    const char16_t* Description;
  } attendues[] = {
      {u"TempsExpirationSessionEnSecondes", u"Temps d'expiration après inactivité pour une session (en secondes)"},
      {u"ServeurHttpEstClientCas", u"Le serveur HTTP est client CAS"},
      {u"ActiverGenerationCertificat", u"Permet de générer un certificat bidon pour le poste"},
      {u"PermettreUsurpationUrlClientCas",
       u"Permet dans la fiche de test CAS d'usurper l'identité d'un autre .net dont on a défini l'adresse de "
       u"service)"},
      {u"AutoriserServeurCasHttp", nullptr},
      {u"AutoritesServeurCas", nullptr},
  };
  ASSERT_EQ(wrapper.Options().size(), std::size(attendues));
  for (size_t i = 0; i < std::size(attendues); ++i) {
    EXPECT_EQ(wrapper.Options()[i].Name, attendues[i].Nom) << i;
    if (attendues[i].Description != nullptr) EXPECT_EQ(wrapper.Options()[i].Descr, attendues[i].Description) << i;
  }
  wrapper.Initialiser();
  for (int32_t i = 0; i < wrapper.GetNbOptions(); ++i)
    EXPECT_TRUE(wrapper.EstValeurParDefautOptionNumero(i)) << VersUtf8(wrapper.GetNomOptionNumero(i));
}

}  // namespace OptionsProduitsTest
