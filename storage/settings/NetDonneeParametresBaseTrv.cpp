#include "storage/settings/NetDonneeParametresBaseTrv.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/ErreursClasses.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/settings/NetParametresTrv_AbsenceEleve.h"
#include "storage/settings/NetParametresTrv_Annee.h"
#include "storage/settings/NetParametresTrv_Brevet.h"
#include "storage/settings/NetParametresTrv_Calculateur.h"
#include "storage/settings/NetParametresTrv_Configuration.h"
#include "storage/settings/NetParametresTrv_Contact.h"
#include "storage/settings/NetParametresTrv_DEP.h"
#include "storage/settings/NetParametresTrv_ExportNotanet.h"
#include "storage/settings/NetParametresTrv_GEP.h"
#include "storage/settings/NetParametresTrv_Grille.h"
#include "storage/settings/NetParametresTrv_Identite.h"
#include "storage/settings/NetParametresTrv_Impression.h"
#include "storage/settings/NetParametresTrv_Libelle.h"
#include "storage/settings/NetParametresTrv_Monoposte.h"
#include "storage/settings/NetParametresTrv_Notation.h"
#include "storage/settings/NetParametresTrv_Previsionnel.h"
#include "storage/settings/NetParametresTrv_Propriete.h"
#include "storage/settings/NetParametresTrv_Ressources.h"
#include "storage/settings/NetParametresTrv_Site.h"
#include "storage/settings/NetParametresTrv_Statistiques.h"
#include "storage/settings/NetParametresTrv_TachesAuto.h"
#include "tables/settings/NomsGroupesParametres.h"

namespace {

// The groups of the parameter file, in the file's order; the grade-book
// group comes last when the base has one.
constexpr const char16_t* cNetDonneeParametresBaseTrvOrdreFichier[] = {
    cNomGroupeParametresPropriete,  cNomGroupeParametresGrille,      cNomGroupeParametresAnnee,
    cNomGroupeParametresLibelle,    cNomGroupeParametresConfiguration, cNomGroupeParametresMonoposte,
    cNomGroupeParametresTachesAuto, cNomGroupeParametresIdentite,    cNomGroupeParametresContact,
    cNomGroupeParametresImpression, cNomGroupeParametresSite,        cNomGroupeParametresCalculateur,
    cNomGroupeParametresGEP,        cNomGroupeParametresPrevisionnel, cNomGroupeParametresRessources,
    cNomGroupeParametresStatistiques, cNomGroupeParametresAbsenceEleve, cNomGroupeParametresNotation,
    cNomGroupeParametresBrevet,     cNomGroupeParametresExportNotanet};

[[noreturn]] void NetDonneeParametresBaseTrvGroupeManquant() {
  throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(LoadResString(rsNomParametresBaseIncorrect))));
}

}  // namespace

MK_DEFINIR_CLASSE(TNetDonneeParametresBaseTrv, TNetDonneeParametresBase, nullptr)

TNetDonneeParametresBaseTrv::TNetDonneeParametresBaseTrv(TNetBase* ANetBase) : TNetDonneeParametresBase(ANetBase) {
  const TypeVersion version = VersionExistence(ANetBase != nullptr ? ANetBase->GetProduit() : PMK_NONASSIGNE);
  SetVersionExistence(TOpenArray<uint8_t>(version.Numeros));
}

TypeVersion TNetDonneeParametresBaseTrv::VersionExistence(TypeProduitMorvaneKelsa AProduit) {
  switch (AProduit) {
    case PMK_QEL: return Type_ProduitMorvaneKelsa::CreerVersion({16, 0, 0, 0});
    case PMK_VIRAMEL: return Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 0});
    default: return TypeVersion{};
  }
}

void TNetDonneeParametresBaseTrv::CreerGroupes() {
  TNetBase* base = GetNetBase();
  if (base == nullptr) LeverTranstypageIncorrect();
  auto* xi = TranstyperObjet<TBaseXiTrv>(base->GetBaseXi());
  if (xi == nullptr) LeverTranstypageIncorrect();
  AjouterNetParametresBase(new TNetParametresAbsenceEleve(base, xi->ParametresAbsenceEleve()));
  AjouterNetParametresBase(new TNetParametresBrevet(base, xi->ParametresBrevet()));
  AjouterNetParametresBase(new TNetParametresContact(base, xi->ParametresContact()));
  AjouterNetParametresBase(new TNetParametresDEP(base, xi->ParametresDEP()));
  AjouterNetParametresBase(new TNetParametresExportNotanet(base, xi->ParametresExportNotanet()));
  AjouterNetParametresBase(new TNetParametresGEP(base, xi->ParametresGEP()));
  AjouterNetParametresBase(new TNetParametresGrille(base, xi->ParametresGrille()));
  AjouterNetParametresBase(new TNetParametresAnnee(base, xi->ParametresAnnee()));
  AjouterNetParametresBase(new TNetParametresCalculateur(base, xi->ParametresCalculateur()));
  AjouterNetParametresBase(new TNetParametresConfiguration(base, xi->ParametresConfiguration()));
  AjouterNetParametresBase(new TNetParametresIdentite(base, xi->ParametresIdentite()));
  AjouterNetParametresBase(new TNetParametresImpression(base, xi->ParametresImpression()));
  AjouterNetParametresBase(new TNetParametresLibelle(base, xi->ParametresLibelle()));
  AjouterNetParametresBase(new TNetParametresMonoposte(base, xi->ParametresMonoposte()));
  AjouterNetParametresBase(new TNetParametresNotation(base, xi->ParametresNotation()));
  AjouterNetParametresBase(new TNetParametresPrevisionnel(base, xi->ParametresPrevisionnel()));
  AjouterNetParametresBase(new TNetParametresPropriete(base, xi->ParametresPropriete()));
  AjouterNetParametresBase(new TNetParametresRessources(base, xi->ParametresRessources()));
  AjouterNetParametresBase(new TNetParametresSite(base, xi->ParametresSite()));
  AjouterNetParametresBase(new TNetParametresStatistiques(base, xi->ParametresStatistiques()));
  AjouterNetParametresBase(new TNetParametresTachesAuto(base, xi->ParametresTachesAuto()));
}

void TNetDonneeParametresBaseTrv::LireGroupes(IFormatter* AFormatter) {
  for (const char16_t* tag : cNetDonneeParametresBaseTrvOrdreFichier) {
    TNetParametresBase* groupe = GetDictionnaire()->GetParametre(tag);
    if (groupe == nullptr) NetDonneeParametresBaseTrvGroupeManquant();
    groupe->Lire(AFormatter);
  }
  TNetBase* base = GetNetBase();
  const IPtr<INetBaseTessarin> carnet =
      base != nullptr ? Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(base)) : IPtr<INetBaseTessarin>();
  if (carnet) {
    TNetParametresBase* groupe = GetDictionnaire()->GetParametre(cNomGroupeParametresTessarin);
    if (groupe == nullptr) NetDonneeParametresBaseTrvGroupeManquant();
    groupe->Lire(AFormatter);
  }
}

void TNetDonneeParametresBaseTrv::EcrireGroupes(IFormatter* AFormatter) {
  for (const char16_t* tag : cNetDonneeParametresBaseTrvOrdreFichier) {
    TNetParametresBase* groupe = GetDictionnaire()->GetParametre(tag);
    if (groupe == nullptr) NetDonneeParametresBaseTrvGroupeManquant();
    groupe->Ecrire(AFormatter);
  }
  TNetBase* base = GetNetBase();
  const IPtr<INetBaseTessarin> carnet =
      base != nullptr ? Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(base)) : IPtr<INetBaseTessarin>();
  if (carnet) {
    TNetParametresBase* groupe = GetDictionnaire()->GetParametre(cNomGroupeParametresTessarin);
    if (groupe == nullptr) NetDonneeParametresBaseTrvGroupeManquant();
    groupe->Ecrire(AFormatter);
  }
}
