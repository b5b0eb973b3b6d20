#include "verification/tests/BaseScolaireGenereeEssai.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "datacore/ListeNetBases.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/I_Resultat.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "queries/RequetesVlm_Eleve.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "storage/NetBaseClientServeurVLM.h"
#include "storage/NetFichierParametresVLM.h"
#include "tables/reference/TableTrv_RelationRessourceEleve.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationUnitaire.h"

namespace BaseScolaireGenereeEssai {

namespace {

// The pupils of a part are its memberships over the period.
class TRequetesEleveParties : public TRequetesEleveVlm {
 public:
  TRequetesEleveParties(TXiRelationRessourceEleve* ARelations, TXiRelationGroupeComposante* AComposantes,
                        TXiClasse* AClasses, TXiEleve* AEleves, TXiPartieDeClasse* AParties, TXiGroupe* AGroupes,
                        TXiEtablissementBase* AEtablissements, TXiRelationPersonnelRessource* APersonnels,
                        TParametresAnnee* AAnnee, TRequetesPartiesDeClasse* ARequetesParties)
      : TRequetesEleveVlm(ARelations, AComposantes, AClasses, AEleves, AParties, AGroupes, AEtablissements,
                          APersonnels, AAnnee, ARequetesParties),
        FRelations(ARelations) {}
  void ElevesDePartie(uint32_t APartie, int32_t, TDateTime ADebut, TDateTime AFin,
                      TypeEnsembleCardinal& AEleves) override {
    AEleves = FRelations->GetElevesDeRessourceSurPeriode(APartie, TypeGenreRessource::PartieDivision, ADebut, AFin);
  }

 private:
  TXiRelationRessourceEleve* FRelations;
};

class TBaseXiVlmParties : public TBaseXiVlm {
 public:
  using TBaseXiVlm::TBaseXiVlm;

 protected:
  TRequetesEleve* CreerRequetesEleve(TXiRelationRessourceEleve* ARelations, TXiRelationGroupeComposante* AComposantes,
                                     TXiClasse* AClasses, TXiEleve* AEleves, TXiPartieDeClasse* AParties,
                                     TXiGroupe* AGroupes, TXiEtablissementBase* AEtablissements,
                                     TXiRelationPersonnelRessource* APersonnels, TParametresAnnee* AAnnee,
                                     TRequetesPartiesDeClasse* ARequetesParties) override {
    auto* requetes = new TRequetesEleveParties(ARelations, AComposantes, AClasses, AEleves, AParties, AGroupes,
                                               AEtablissements, APersonnels, AAnnee, ARequetesParties);
    AjouterRequetes(requetes);
    return requetes;
  }
};

// The base read back from its file, its services, its place in the list
// of open bases; never closed (the program ends with it).
struct TBaseLue {
  IPtr<TPersonnalisationViraMelEssai> Personnalisation;
  TBaseXiVlm* BaseXi = nullptr;
  TNetBaseClientServeurVLM* NetBase = nullptr;
};

TBaseLue* Lire() {
  GenerateurBaseScolaire::PreparerProgramme();
  // What the declarations name, as at the program's start; the factory
  // itself is not kept (other tests register it in their turn).
  TFabriqueVerificateurBaseVlm::Enregistrer();
  TFabriqueVerificateurBaseVlm::Retirer();
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("mk-base-scolaire-generee-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = 5;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  options.Sortie = DepuisUtf8((dossier / "base.vlm").string());
  GenerateurBaseScolaire::Generer(options);
  std::ifstream fichier(dossier / "base.vlm", std::ios::binary);
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
  fichier.close();
  std::filesystem::remove_all(dossier);

  auto* lue = new TBaseLue;
  lue->Personnalisation = IPtr<TPersonnalisationViraMelEssai>(new TPersonnalisationViraMelEssai());
  lue->BaseXi = TBaseXi::Creer<TBaseXiVlmParties>(0);
  lue->NetBase = new TNetBaseClientServeurVLM(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
                                              lue->Personnalisation->CommeInterface(), 0, lue->BaseXi);
  // The stream of a base: its size, little-endian, then the file.
  std::vector<uint8_t> bloc(4);
  for (int i = 0; i < 4; ++i) bloc[i] = static_cast<uint8_t>(octets.size() >> (8 * i));
  bloc.insert(bloc.end(), octets.begin(), octets.end());
  TBytesStream flux(bloc);
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  lue->NetBase->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
  if (erreur) throw Exception(u"Base générée illisible : " + erreur->GetMessage());
  lue->NetBase->SetProxiesLocaux(new TProxiesServicesLocauxVlm(lue->BaseXi, lue->NetBase));
  return lue;
}

std::string Texte(const IPtr<IErreur>& AErreur) { return AErreur ? VersUtf8(AErreur->GetMessage()) : std::string(); }

TBaseLue* BaseLue() {
  static TBaseLue* lue = Lire();
  return lue;
}

}  // namespace

TBaseXiVlm* Base() { return BaseLue()->BaseXi; }

TVerification::TVerification() {
  // The services find the base in the list of open bases, for as long as
  // the verification lasts.
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (liste->GetBaseXi(0) != Base()) {
    TypeCoupleBaseXiNetBase couple;
    couple.NetBase = BaseLue()->NetBase;
    couple.BaseXi = Base();
    liste->AjouterNetBase(0, couple);
    FDansLaListe = true;
  }
  FDeclarations = TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase());
  FVerificateur.reset(TVerificateurBase::Creer<TVerificateurBaseVlm>(Base(), OV_AvecMessage, FDeclarations.get()));
}

TVerification::~TVerification() {
  if (FDansLaListe) ListeNetBases::ListeNetBases()->RetirerNetBase(0);
}

std::string TVerification::Metier(const Chaine& ATable, uint32_t AOptions) {
  TVerificateurTable* table = FVerificateur->TrouverVerificateurTable(ATable);
  if (table == nullptr) return "(pas de vérificateur pour " + VersUtf8(ATable) + ")";
  IPtr<IErreur> erreur;
  table->VerifierSpecifiques(CreerOptionsVerification(AOptions).get(), nullptr, erreur);
  return Texte(erreur);
}

std::string TVerification::References(const Chaine& ATable, uint32_t AOptions) {
  TVerificateurTable* table = FVerificateur->TrouverVerificateurTable(ATable);
  if (table == nullptr) return "(pas de vérificateur pour " + VersUtf8(ATable) + ")";
  IPtr<IErreur> erreur;
  table->VerifierReferencements(CreerOptionsVerification(AOptions).get(), nullptr, erreur);
  if (!erreur) return "";
  Chaine texte;
  IPtr<IErreur> copie = erreur;
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, copie);
  return VersUtf8(texte);
}

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

}  // namespace BaseScolaireGenereeEssai
