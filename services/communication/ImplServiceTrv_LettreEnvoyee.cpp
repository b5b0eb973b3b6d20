#include "services/communication/ImplServiceTrv_LettreEnvoyee.h"

#include <functional>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "services/framework/Archetypes.h"
#include "services/framework/JournalServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_InfosDemandeRemplacement.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"

MK_DEFINIR_CLASSE(TServiceLettreEnvoyee, TServiceLettreEnvoyeeCP, nullptr)

namespace {

const TResourceString rsLettreCommunicationNonSupprimee{
    "services.LettreCommunicationNonSupprimee",
    u"Suppression de la lettre envoyée (ident %d) : la communication (ident %d) n'a pas été supprimée"};
const TResourceString rsLettreDemandeRemplacementNonModifiee{
    "services.LettreDemandeRemplacementNonModifiee",
    u"Suppression de la lettre envoyée (ident %d) : la demande de remplacement (ident %d) la désigne encore"};

// The stored integer of a kind of person: ERangeError outside the
// enumeration.
int32_t EntierGenre(TypeGenreIndividuMessage AGenre) {
  return Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenre);
}

}  // namespace

TServiceLettreEnvoyee::TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                             TNetBase* ANetBase, bool AModeSuppressionFichierExterne)
    : TServiceLettreEnvoyeeCP(AListe, ABase, ANetBase, AModeSuppressionFichierExterne) {}

void TServiceLettreEnvoyee::EnregistrerProxies() {
  EnregistrerSiAbsent(DescriptionServiceLettreEnvoyee, cMasqueClientsTrvEtVlm);
  EnregistrerAuto(DescriptionServiceLettreEnvoyeeServeur, cMasqueClientsTrvEtVlm);
  EnregistrerLocal(IServiceLettreEnvoyeeLocal::IID);
}

bool TServiceLettreEnvoyee::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceLettreEnvoyee, IServiceLettreEnvoyee, IServiceLettreEnvoyeeLocal>(this, AIID,
                                                                                                      AObj) ||
         TServiceLettreEnvoyeeCP::ChercherInterface(AIID, AObj);
}

void TServiceLettreEnvoyee::AvantSupprimer(uint32_t ANumeroLettreEnvoyee) {
  TBaseXiTrv& base = BaseTrv();
  const int64_t identLettre = Table().GetIdentDeNumero(ANumeroLettreEnvoyee);
  const TCardinalDynArray communications =
      base.XiCommunication()->NumerosCommunicationsDeLettreEnvoyee(ANumeroLettreEnvoyee);
  if (communications.Length() > 0) {
    const IPtr<IResultat> resultat =
        Service<IServiceCommunication>()->SupprimerTableau(communications, OOT_ContinuerSiErreur);
    JournaliserEchecsTableau(resultat, *base.XiCommunication(), [&](int64_t AIdent) {
      return Format(LoadResString(rsLettreCommunicationNonSupprimee), {identLettre, AIdent});
    });
  }
  TCardinalDynArray demandes;
  base.XiInfosDemandeRemplacement()->NumerosInfosDeLettreEnvoyee(ANumeroLettreEnvoyee, demandes);
  if (demandes.Length() > 0) {
    const IPtr<IResultat> resultat =
        Service<IServiceInfosDemandeRemplacement>()->ModifierLettreEnvoyeeTableau(demandes, 0, OOT_ContinuerSiErreur);
    JournaliserEchecsTableau(resultat, *base.XiInfosDemandeRemplacement(), [&](int64_t AIdent) {
      return Format(LoadResString(rsLettreDemandeRemplacementNonModifiee), {identLettre, AIdent});
    });
  }
}

namespace {

// The row of a new letter, from the table's defaults and the caller's
// values, its references checked, created; its number.
uint32_t CreerLigneLettre(TXiLettreEnvoyee& ATable, uint32_t ANumeroFichierExterne, uint32_t ANumeroEntete,
                          TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire,
                          uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible, const Chaine& ANomCible,
                          const Chaine& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
                          TDateTime ADateEnvoi, const Chaine& ALibelleLettreType, uint32_t ANumeroLettreType,
                          TypeMediaLettreEnvoyee AMedia, TypeProduitMessage AProduitEnvoyeur) {
  TypeLettreEnvoyeeCP lettre;
  ATable.InitialiserArticle(lettre);
  lettre._GenreDestinataire = EntierGenre(AGenreDestinataire);
  lettre.NomDestinataire = ANomDestinataire;
  lettre.NumeroDestinataire = ANumeroDestinataire;
  lettre._GenreCible = EntierGenre(AGenreCible);
  lettre.NomCible = ANomCible;
  lettre.NomClasseCible = ANomClasseCible;
  lettre.NumeroCible = ANumeroCible;
  lettre._Categorie = Type_CategorieMessage::CategorieMessageEnEntier(ACategorie);
  lettre.DateEnvoi = ADateEnvoi;
  lettre.NumeroFichierExterne = ANumeroFichierExterne;
  lettre.LibelleLettreType = ALibelleLettreType;
  lettre.NumeroLettreType = ANumeroLettreType;
  lettre.ProduitEnvoyeur = AProduitEnvoyeur;
  lettre.NumeroEntete = ANumeroEntete;
  lettre.Media = AMedia;
  ATable.VerifierReferences(&lettre);
  return Creation(ATable, lettre);
}

}  // namespace

IPtr<IResultat> TServiceLettreEnvoyee::Creer(
    const Chaine& ANomFichier, TFluxSerialisable* AStreamFichier, TypeGenreIndividuMessage AGenreDestinataire,
    const Chaine& ANomDestinataire, uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
    const Chaine& ANomCible, const Chaine& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
    TDateTime ADateEnvoi, const Chaine& ALibelleLettreType, uint32_t ANumeroLettreType, uint32_t ANumeroEntete,
    TypeMediaLettreEnvoyee AMedia, TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) {
  if (ANomFichier.empty() || AStreamFichier == nullptr)
    IPtr<IResultat>(static_cast<IResultat*>(new TResultatBaseContexteIncorrect()))->Lever();
  DansTransaction([&] {
    Chaine nomFichier;
    TXiLettreEnvoyeeCP::NomFichierLettre(ANomFichier, nomFichier);
    uint32_t fichier = 0;
    Service<IServiceFichierExterne>()->CreerFichier(nomFichier, cGenreFichierLettre, AStreamFichier, fichier);
    ANumeroCree =
        CreerLigneLettre(Table(), fichier, ANumeroEntete, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire,
                         AGenreCible, ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi,
                         ALibelleLettreType, ANumeroLettreType, AMedia, AProduitEnvoyeur);
  });
  return nullptr;
}

Chaine TServiceLettreEnvoyee::CheminSansFichier(const Chaine& ALibelleLettreType) const {
  TXiFichierExterne& fichiers = *BaseTrv().XiFichierExterne();
  TypeFichierExterne essai;
  fichiers.InitialiserArticle(essai);
  essai.Genre = cGenreFichierLettre;
  // Each row of the table takes at most one path: past that many ranks the
  // refusal is not the path's, and the record's creation then reports it
  // rather than the search going on for ever.
  const uint64_t dernier = static_cast<uint64_t>(fichiers.NbArticles()) + 1;
  for (uint64_t n = 1;; ++n) {
    essai.CheminRelatif = ALibelleLettreType + cMarqueSansFichier + UIntToStr(n);
    if (n == dernier || fichiers.HooksRefusantCreation(&essai).empty()) return essai.CheminRelatif;
  }
}

IPtr<IResultat> TServiceLettreEnvoyee::CreerSansFichier(
    TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire, uint32_t ANumeroDestinataire,
    TypeGenreIndividuMessage AGenreCible, const Chaine& ANomCible, const Chaine& ANomClasseCible, uint32_t ANumeroCible,
    TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const Chaine& ALibelleLettreType, uint32_t ANumeroLettreType,
    TypeMediaLettreEnvoyee AMedia, TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    uint32_t fichier = 0;
    Service<IServiceFichierExterne>()->CreerEnregistrement(CheminSansFichier(ALibelleLettreType), cGenreFichierLettre,
                                                           0, Chaine(), fichier);
    ANumeroCree = CreerLigneLettre(Table(), fichier, 0, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire,
                                   AGenreCible, ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi,
                                   ALibelleLettreType, ANumeroLettreType, AMedia, AProduitEnvoyeur);
  });
  return nullptr;
}

void TServiceLettreEnvoyee::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                                uint32_t ANumeroCibleOuDestinataire) {
  DansTransaction([&] {
    TXiLettreEnvoyee& table = Table();
    for (const uint32_t lettre :
         table.NumerosLettresEnvoyeesADestinataire(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire))
      ModificationChampSansControle(table, lettre, &TypeLettreEnvoyeeCP::NumeroDestinataire, 0u);
    for (const uint32_t lettre :
         table.NumerosLettresEnvoyeesDeCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire))
      ModificationChampSansControle(table, lettre, &TypeLettreEnvoyeeCP::NumeroCible, 0u);
  });
}
