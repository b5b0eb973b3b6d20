#include "tools/ServeurPrincipalSimule/FichiersSimules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/BaseXiVlm.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/CheminFichier.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/Fichier.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "link/ConfigurationFichierExterneVlm.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace {

// The folder of the files of kind AGenre under the served root; empty for a
// kind the server does not serve.
Chaine SousDossierFichiersSimules(TBaseXi* ABaseXi, uint32_t AGenre) {
  auto* baseXi = static_cast<TBaseXiVlm*>(ABaseXi);
  const Chaine numero = UIntToStr(baseXi->ParametresPropriete()->GetIdentificateur());
  switch (AGenre) {
    case 1: return u"DocJoint/" + numero;
    case 6: return u"InternetCategorie/" + numero;
    case 7: return u"DocJointEtablissement/" + numero;
    default: return Chaine();
  }
}

}  // namespace

// The server's base, which serves the files of its external-file table.
class TNetBaseFichiersSimulee : public TNetBaseClientServeurVLM, public IFournisseurFichiersExternes {
 public:
  TNetBaseFichiersSimulee(IInterface* APersonnalisation, TBaseXi* ABaseXi, Chaine ARacine,
                          std::function<void(const std::string&)> ASortie,
                          const std::function<void(std::vector<TCommandeModification*>&)>* AEnvoyer)
      : TNetBaseClientServeurVLM(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
                                 APersonnalisation, 0, ABaseXi),
        FRacine(std::move(ARacine)),
        FSortie(std::move(ASortie)),
        FEnvoyer(AEnvoyer) {}

  void CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool AReconnexion,
                       bool ANotificationSeule) override {
    if (FEnvoyer != nullptr && *FEnvoyer) {
      (*FEnvoyer)(ACommandes);
      return;
    }
    TNetBaseClientServeurVLM::CommitCommandes(ACommandes, AReconnexion, ANotificationSeule);
  }

  void FournirFichierExterne(int32_t, uint32_t ANumeroFichierExterne, int64_t APosition, int64_t ATailleDemandee,
                             TFluxSerialisable* ADonnees, TypeCompteRenduActionFichierExterne& ACompteRendu) override {
    ACompteRendu = Fournir(ANumeroFichierExterne, APosition, ATailleDemandee, ADonnees);
    FSortie("FICHIER " + std::to_string(ANumeroFichierExterne) + " " + std::to_string(APosition) + " " +
            std::to_string(ADonnees->GetSize()) + " " +
            VersUtf8(TypeCompteRenduActionFichierExterne_NomsValeurs[ACompteRendu]));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseFichiersSimulee, IFournisseurFichiersExternes>(this, AIID, AObj) ||
           TNetBaseClientServeurVLM::ChercherInterface(AIID, AObj);
  }

 private:
  TypeCompteRenduActionFichierExterne Fournir(uint32_t AIdent, int64_t APosition, int64_t ATaille,
                                              TFluxSerialisable* ADonnees) {
    auto* baseXi = static_cast<TBaseXiVlm*>(GetBaseXi());
    TXiFichierExterne* table = baseXi->XiFichierExterne();
    const uint32_t numero = table->GetNumeroDIdent(AIdent);
    if (numero == 0) return CRFEX_ArticleInexistant;
    TypeFichierExterne fichier{};
    table->LireArticle(numero, fichier);
    // Opened for the session's commands alone, without --fichiers: no file
    // to serve.
    if (FRacine.empty()) return CRFEX_FichierInexistant;
    const Chaine sousDossier = SousDossier(fichier.Genre);
    Chaine chemin;
    // The relative path is the base's: it never leads out of the kind's folder.
    if (sousDossier.empty() || !TPath::MakeConfine(TPath::Make(FRacine, sousDossier), fichier.CheminRelatif, chemin))
      return CRFEX_ErreurIndetermine;
    if (!TFile::Exists(chemin)) return CRFEX_FichierInexistant;
    if (APosition < 0 || ATaille < 0) return CRFEX_ErreurCopieFlux;
    try {
      TFileStream flux(chemin, TFileStream::fmOpenRead);
      if (flux.GetSize() != fichier.Taille) return CRFEX_FichierDesynchroniseBase;
      const int64_t taille = std::max<int64_t>(0, std::min(ATaille, flux.GetSize() - APosition));
      flux.SetPosition(std::min(APosition, flux.GetSize()));
      if (taille > 0) ADonnees->CopyFrom(flux, taille);
    } catch (const Exception&) {
      return CRFEX_ErreurCopieFlux;
    }
    return CRFEX_OK;
  }

  Chaine SousDossier(uint32_t AGenre) { return SousDossierFichiersSimules(GetBaseXi(), AGenre); }

  Chaine FRacine;
  std::function<void(const std::string&)> FSortie;
  const std::function<void(std::vector<TCommandeModification*>&)>* FEnvoyer;
};

namespace {

// Hands the one base of the server to the list of open bases.
class TInstanciateurBaseFichiers : public TObjetInterfacable, public IInstanciateurBase {
 public:
  TInstanciateurBaseFichiers(IInterface* APersonnalisation, Chaine ARacine,
                             std::function<void(const std::string&)> ASortie,
                             const std::function<void(std::vector<TCommandeModification*>&)>* AEnvoyer)
      : TObjetInterfacable(true),
        FPersonnalisation(APersonnalisation),
        FRacine(std::move(ARacine)),
        FSortie(std::move(ASortie)),
        FEnvoyer(AEnvoyer) {}
  void InstancierBase(int32_t, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlm>(0);
    ANetBase = new TNetBaseFichiersSimulee(FPersonnalisation, ABaseXi, FRacine, FSortie, FEnvoyer);
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurBaseFichiers, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IInterface* FPersonnalisation;
  Chaine FRacine;
  std::function<void(const std::string&)> FSortie;
  const std::function<void(std::vector<TCommandeModification*>&)>* FEnvoyer;
};

}  // namespace

TFichiersExternesSimules::TFichiersExternesSimules(std::function<void(const std::string&)> ASortie)
    : FSortie(std::move(ASortie)) {
  auto* personnalisation = new TPersonnalisationViraMelEssai();
  FPersonnalisation = IPtr<IInterface>(static_cast<IPersonnalisationNetBase*>(personnalisation));
}

TFichiersExternesSimules::~TFichiersExternesSimules() {
  if (!FCharge) return;
  TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  if (base != nullptr && base->EstOperationEnCours(onb_Chargee)) base->FermerBase(false, 0, nullptr, 0);
  ListeNetBases::ListeNetBases()->FreeNetBase(0);
}

bool TFichiersExternesSimules::Charger(const std::string& ABase, const std::string& ARacine, std::string& AErreur) {
  try {
    // The base takes its versions from the program's information: the
    // grades product's, as the program that reads these bases.
    if (!I_InformationApplication::InformationApplication())
      TSingletonDictionnaireExtensions::AjouterExtension(
          {IInformationApplication::IID, IInformationApplicationJV::IID},
          IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    IPtr<IInstanciateurBase> instanciateur(new TInstanciateurBaseFichiers(
        FPersonnalisation.get(), DepuisCheminNatif(ARacine), FSortie, &EnvoyerCommandes));
    TNetBase* base = liste->GetNetBase(0, instanciateur);
    FCharge = true;
    FRacine = DepuisCheminNatif(ARacine);
    FBase = DepuisCheminNatif(ABase);
    IPtr<IResultat> erreur;
    // Read-only and shared: the stream transfers serve the same file.
    base->Ouvrir(DepuisCheminNatif(ABase), {GOF_LectureSeule}, erreur, nullptr, 0, 0, nullptr);
    AErreur.clear();
    return true;
  } catch (const EResultat& e) {
    // The read's own errors say why: each goes with the message.
    AErreur = VersUtf8(e.Message());
    IPtr<IResultat> resultat = const_cast<EResultat&>(e).GetResultat();
    if (resultat)
      for (const IPtr<IResultat>& sous : resultat->GetTousLesResultats())
        if (sous) AErreur += " ; " + VersUtf8(sous->GetMessage());
    return false;
  } catch (const Exception& e) {
    AErreur = VersUtf8(e.Message());
    return false;
  }
}

namespace {

// Every configured folder of the external files is the served one.
class TRepertoiresFichiersSimules : public TObjetInterfacable, public IConfigurationRepertoiresFichiersExternes {
 public:
  explicit TRepertoiresFichiersSimules(Chaine ARacine) : TObjetInterfacable(true), FRacine(std::move(ARacine)) {}
  Chaine GetRepertoire(const Chaine&) override { return FRacine; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRepertoiresFichiersSimules, IConfigurationRepertoiresFichiersExternes>(this, AIID,
                                                                                                      AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  Chaine FRacine;
};

}  // namespace

void TFichiersExternesSimules::ConfigurerFichiersDesServices() {
  if (FRacine.empty() || !FCharge) return;
  TSingletonDictionnaireExtensions::SupprimerExtension(IConfigurationRepertoiresFichiersExternes::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IConfigurationRepertoiresFichiersExternes::IID,
      IPtr<IInterface>((new TRepertoiresFichiersSimules(FRacine))->CommeInterface()));
  TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  TXiFichierExterne* fichiers = static_cast<TBaseXiVlm*>(base->GetBaseXi())->XiFichierExterne();
  fichiers->SetInstanciateurConfiguration(new TInstanciateurConfigurationFichierExterneVlm(base->GetBaseXi()));
  fichiers->ReinitialiserConfiguration(FBase);
}

bool TFichiersExternesSimules::DeplacerFichier(uint32_t AGenre, const Chaine& AAncien, const Chaine& ANouveau,
                                               std::string& AErreur) {
  if (FRacine.empty()) return true;
  TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  const Chaine sousDossier = SousDossierFichiersSimules(base->GetBaseXi(), AGenre);
  if (sousDossier.empty()) return true;
  const Chaine dossier = TPath::Make(FRacine, sousDossier);
  Chaine ancien, nouveau;
  // The paths are the base's rows: neither leads out of the kind's folder.
  if (!TPath::MakeConfine(dossier, AAncien, ancien) || !TPath::MakeConfine(dossier, ANouveau, nouveau)) {
    AErreur = "chemin hors du dossier du genre";
    return false;
  }
  if (!TFile::Exists(ancien)) return true;
  std::error_code erreur;
  const std::filesystem::path cible(CheminNatif(nouveau));
  std::filesystem::create_directories(cible.parent_path(), erreur);
  if (!erreur) std::filesystem::rename(CheminNatif(ancien), cible, erreur);
  if (erreur) AErreur = "déplacement impossible : " + erreur.message();
  return !erreur;
}

bool TFichiersExternesSimules::RemplacerContenu(uint32_t AGenre, const Chaine& AChemin,
                                                const std::vector<uint8_t>& AOctets, std::string& AErreur) {
  if (FRacine.empty()) return true;
  TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  const Chaine sousDossier = SousDossierFichiersSimules(base->GetBaseXi(), AGenre);
  if (sousDossier.empty()) return true;
  Chaine chemin;
  if (!TPath::MakeConfine(TPath::Make(FRacine, sousDossier), AChemin, chemin)) {
    AErreur = "chemin hors du dossier du genre";
    return false;
  }
  std::ofstream fichier(CheminNatif(chemin), std::ios::binary | std::ios::trunc);
  fichier.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
  fichier.close();
  if (!fichier) AErreur = "écriture impossible : " + VersUtf8(chemin);
  return static_cast<bool>(fichier);
}
