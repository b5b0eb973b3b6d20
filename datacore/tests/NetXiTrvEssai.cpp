#include "datacore/tests/NetXiTrvEssai.h"

#include "datacore/FichierReseau.h"
#include "datacore/NetFichier.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "platform/Flux.h"

using namespace Type_ProduitMorvaneKelsa;

namespace {

class TNetFichierParametresMF : public TNetFichierParametres {
 public:
  TNetFichierParametresMF(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter)
      : TNetFichierParametres(ANetBase, AClasseFormatter, u".vlm") {}
};

void PoserEntier(std::vector<uint8_t>& AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

}  // namespace

void TBaseXiTrvMF::CreerTables() {
  FClasses = new TXiClasseT();
  AjouterTable(FClasses);
}

MK_DEFINIR_CLASSE(TNetClasseMF, TNetXiTrv, nullptr)

void TNetClasseMF::ConvertirDepuisNet(const TypeNetClasseMF& ANet, TypeClasseT& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  ++FConversions;
  if (ANet.Rang == -1) {
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    return;
  }
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = u"C" + DepuisUtf8(std::to_string(ANet.Ident));
  AArticle.Rang = ANet.Rang;
}

void TNetClasseMF::ConvertirVersNet(const TypeClasseT& AArticle, TypeNetClasseMF& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Rang = AArticle.Rang;
}

MK_DEFINIR_CLASSE(TNetClasseAncienMF, TNetXiTrv, nullptr)

void TNetClasseAncienMF::ConvertirDepuisNet(const TypeNetClasseMF& ANet, TypeClasseT& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Rang = ANet.Rang;
}

TNetBaseMF::TNetBaseMF(TBaseXiTrv_Base* ABaseXi, IInterface* AInstanciateur)
    : TNetBaseMonoFichier(0, nullptr, ClasseFichierParametres<TNetFichierParametresMF>(), nullptr, AInstanciateur,
                          nullptr, 0, ABaseXi) {}

TypeVersion TNetBaseMF::GetVersionProgramme() { return CreerVersion({21, 0, 0, 0}); }

void TNetBaseMF::RecenserNetXi() {
  AjouterNetXi(ClasseNetXi<TNetClasseMF>(), TXiClasseT::StaticClass(), {}, u".CLA", u"CLASSE");
}

TNetClasseMF* TNetBaseMF::NetClasses() { return dynamic_cast<TNetClasseMF*>(GetNetXiParNom(u"CLASSE")); }

TContexteMF::TContexteMF(const TypeVersion& AVersion)
    : Instanciateur(new TPersonnalisationViraMelEssai()),
      BaseXi(TBaseXi::Creer<TBaseXiTrvMF>(0)) {
  Base = new TNetBaseMF(BaseXi, Instanciateur.get());
  Base->SetProduit(PMK_VIRAMEL);
  Base->SetIdentifiant(kIdentifiantMF);
  Base->SetVersionDonnees(AVersion, true);
}

TContexteMF::~TContexteMF() {
  delete Base;
  delete BaseXi;
}

TNetFichier* TContexteMF::FichierClasses() const { return Base->GetFichierParExtension(u".CLA"); }

void TContexteMF::LireFichierClasses(const std::vector<uint8_t>& AOctets, IPtr<IResultat>& AErreur) {
  TNetFichier* fichier = FichierClasses();
  delete fichier->GetFichierReseau();
  fichier->SetFichierReseau(new TFichierReseau(new TBytesStream(AOctets), ClasseFormatter<TBinaryFormatter>(), true));
  TypeEnsembleString noms;
  fichier->Lire(noms, nullptr, AErreur);
}

std::string TContexteMF::Classes() const {
  TDynArray<uint32_t> numeros;
  BaseXi->FClasses->GetNumerosParIdent(numeros);
  std::string texte;
  for (uint32_t numero : numeros) {
    const auto* classe = static_cast<const TypeClasseT*>(BaseXi->FClasses->RecordDeNumero(numero));
    if (!texte.empty()) texte += ' ';
    texte += std::to_string(classe->Ident) + ":" + VersUtf8(classe->Nom) + ":" + std::to_string(classe->Rang);
  }
  return texte;
}

std::vector<uint8_t> StockeClasseMF(uint32_t AIdent, int32_t ARang) {
  std::vector<uint8_t> octets;
  PoserEntier(octets, AIdent);
  PoserEntier(octets, static_cast<uint32_t>(ARang));
  octets.resize(40, 0);
  return octets;
}

std::vector<uint8_t> EnteteCompteurMF(const Chaine& AIdentifiant) {
  TypeEnteteFichierVlm entete;
  entete.EnteteNetFichier.Signature = 0xEDBD;
  entete.EnteteNetFichier.VersionFichier = 2;
  entete.EnteteNetFichier.VersionBase.NoVersion = 10;
  entete.EnteteNetFichier.VersionBase.NoSousVersion = 5;
  entete.IdentifiantBase = TypeChaineCourte38Ansi(AIdentifiant);
  const TypeOctetsEnteteFichierVlm octets = EnteteFichierVlm::EnOctets(entete);
  return std::vector<uint8_t>(octets.begin(), octets.end());
}
