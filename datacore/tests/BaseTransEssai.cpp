#include "datacore/tests/BaseTransEssai.h"

#include <algorithm>
#include <cstring>

#include "foundation/ParametresTypes.h"
#include "foundation/SerialisateurParametre.h"
#include "datacore/tests/FluxBaseEssai.h"
#include "platform/Texte.h"

using namespace Type_ProduitMorvaneKelsa;

MK_DEFINIR_CLASSE(TParametresEssaiBT, TParametresBase, nullptr)
MK_DEFINIR_CLASSE(TNetParametresEssaiBT, TNetParametresBase, nullptr)
MK_DEFINIR_CLASSE(TNetDonneeParametresEssaiBT, TNetDonneeParametresBase, nullptr)
MK_DEFINIR_CLASSE(TNetXiClasseBT, TNetXiMonoFichier, nullptr)

// ------------------------------------------------------------ parameter block

void TParametresEssaiBT::Initialiser() {
  FNombre = 0;
  FLibelle.clear();
}

void TParametresEssaiBT::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  FJournal += "op" + std::to_string(AOperation) + " ";
  if (AOperation == cOperationNombre) SetNombre(AParametres.GetCardinal(u""));
  if (AOperation == cOperationLibelle) SetLibelle(AParametres.GetChaine(u"LI"));
}

void TParametresEssaiBT::SetNombre(uint32_t ANombre) {
  if (ANombre == FNombre) return;
  AvantModification();
  FNombre = ANombre;
  if (SansEnregistrement()) return;
  IPtr<ICustomParametre> parametre;
  CreerParametreCardinal(ANombre, u"", parametre);
  EnregistrerOperation(cOperationNombre, {parametre}, false);
}

void TParametresEssaiBT::SetLibelle(const Chaine& ALibelle) {
  if (ALibelle == FLibelle) return;
  AvantModification();
  FLibelle = ALibelle;
  if (SansEnregistrement()) return;
  IPtr<ICustomParametre> parametre;
  CreerParametreChaine(ALibelle, u"LI", parametre);
  EnregistrerOperation(cOperationLibelle, {parametre}, false);
}

void TNetParametresEssaiBT::Ecrire(IFormatter* AFormatter) {
  if (FEcritureEnErreur) throw EWriteError(u"écriture refusée");
  auto* parametres = static_cast<TParametresEssaiBT*>(GetParametres());
  TNetParametresBase::Ecrire(AFormatter);
  EcrireCanary(AFormatter);
  AFormatter->WriteCardinal(parametres->FNombre);
  EcrireCanary(AFormatter);
  AFormatter->WriteString(parametres->FLibelle);
}

void TNetParametresEssaiBT::Lire(IFormatter* AFormatter) {
  auto* parametres = static_cast<TParametresEssaiBT*>(GetParametres());
  TNetParametresBase::Lire(AFormatter);
  VerifierCanary(AFormatter);
  AFormatter->ReadCardinal(parametres->FNombre);
  VerifierCanary(AFormatter);
  AFormatter->ReadString(parametres->FLibelle);
}

void TNetDonneeParametresEssaiBT::LireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  for (int32_t i = 0; i < GetDictionnaire()->Nombre(); ++i) GetDictionnaire()->GetParametreParRang(i)->Lire(AFormatter);
}

void TNetDonneeParametresEssaiBT::EcrireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  for (int32_t i = 0; i < GetDictionnaire()->Nombre(); ++i)
    GetDictionnaire()->GetParametreParRang(i)->Ecrire(AFormatter);
}

// ------------------------------------------------------------ stored classes

void TNetXiClasseBT::GetOptionsStockage(TypeOptionsStockage& AOptions) { AOptions = {false, true, false, false}; }

void TNetXiClasseBT::GetSerialisateur(const TypeOptionsStockage&, IPtr<ISerialisateurParametre>& ASerialisateur) {
  ASerialisateur = IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(sizeof(TypeClasseStockeeT)));
}

void TNetXiClasseBT::StockeVersArticle(void* AAdresseStocke, void* AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  if (AArticle == nullptr) return;
  const auto& stocke = *static_cast<const TypeClasseStockeeT*>(AAdresseStocke);
  auto& classe = *static_cast<TypeClasseT*>(AArticle);
  classe.Ident = stocke.Ident;
  size_t longueur = 0;
  while (longueur < 8 && stocke.Nom[longueur] != 0) ++longueur;
  classe.Nom.assign(stocke.Nom, longueur);
  classe.Rang = stocke.Rang;
}

void TNetXiClasseBT::ArticleVersStocke(const void* AArticle, void* AAdresseStocke, IPtr<IResultat>& AErreur,
                                       uint32_t, uint8_t) {
  AErreur.reset();
  const auto& classe = *static_cast<const TypeClasseT*>(AArticle);
  auto& stocke = *static_cast<TypeClasseStockeeT*>(AAdresseStocke);
  stocke.Ident = classe.Ident;
  std::memset(stocke.Nom, 0, sizeof(stocke.Nom));
  std::copy_n(classe.Nom.begin(), std::min<size_t>(classe.Nom.size(), 8), stocke.Nom);
  stocke.Rang = classe.Rang;
}

// ------------------------------------------------------------ base object

void TBaseXiBT::CreerParametres() {
  FParametres = new TParametresEssaiBT();
  AjouterParametres(FParametres);
}

void TBaseXiBT::CreerTables() {
  FClasses = new TXiClasseT();
  AjouterTable(FClasses);
}

void TListeNetFormatterClassBT::Declarer() {
  FClasseCourante = ClasseNetFormatter<TNetDatabaseFormatterEssai>();
  FClasses = {FClasseCourante};
}

void TInstanciateurBT::GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) {
  AListe = IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassBT());
}

bool TInstanciateurBT::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurBT, IPersonnalisationNetBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

// ------------------------------------------------------------ base

TypeVersion VersionBT() { return CreerVersion({1, 0, 0, 3}, u"ESSAI"); }

TNetBaseBT::TNetBaseBT(TBaseXiBT* ABaseXi, IInterface* AInstanciateur, uint32_t ANumeroBase,
                       TNetSessionDeTravailClass AClasseSession)
    : TNetBaseMonoFichier(ANumeroBase, AClasseSession, ClasseFichierParametres<TNetFichierParametresBT>(), nullptr,
                          AInstanciateur, nullptr, 0, ABaseXi),
      FBaseXiBT(ABaseXi) {}

TypeVersion TNetBaseBT::GetVersionProgramme() { return VersionBT(); }

void TNetBaseBT::RecenserNetXi() {
  auto* donnee = new TNetDonneeParametresEssaiBT(this);
  donnee->AjouterNetParametresBase(new TNetParametresEssaiBT(this, FBaseXiBT->FParametres, u"ESSAI"));
  RecenserParametres(donnee);
  TNetBaseMonoFichier::RecenserNetXi(ClasseNetXi<TNetXiClasseBT>(), TXiClasseT::StaticClass(), {1, 0, 0}, u"Classes");
}

void TNetBaseBT::EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                                         TOpenArray<IPtr<ICustomParametre>> AParametres, bool) {
  FEnregistrements += VersUtf8(ANomParametres) + ":" + std::to_string(AOperation) + ":" +
                      std::to_string(AParametres.Length()) + " ";
}

TNetXiClasseBT* TNetBaseBT::NetXiClasses() { return dynamic_cast<TNetXiClasseBT*>(GetNetXiParNom(u"Classes")); }

TNetDonneeParametresEssaiBT* TNetBaseBT::NetDonneeParametres() {
  return dynamic_cast<TNetDonneeParametresEssaiBT*>(GetNetDonneeParNom(cNomNetDonneeParametresBase));
}

TNetParametresEssaiBT* TNetBaseBT::NetParametres() {
  TNetDonneeParametresEssaiBT* donnee = NetDonneeParametres();
  return donnee != nullptr ? dynamic_cast<TNetParametresEssaiBT*>(donnee->GetDictionnaire()->GetParametre(u"ESSAI"))
                           : nullptr;
}

TContexteBT::TContexteBT(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession)
    : Instanciateur(new TInstanciateurBT()), BaseXi(TBaseXi::Creer<TBaseXiBT>(static_cast<int32_t>(ANumeroBase))) {
  DeclarerCommandesModification();
  Base = new TNetBaseBT(BaseXi, Instanciateur->CommeInterface(), ANumeroBase, AClasseSession);
  Base->SetVersionDonnees(VersionBT(), true);
}

TContexteBT::~TContexteBT() {
  delete Base;
  delete BaseXi;
}

uint32_t TContexteBT::CreerClasse(const char16_t* ANom, int32_t ARang) {
  TypeClasseT classe{0, ANom, ARang};
  return BaseXi->FClasses->Creer(classe);
}

std::string TContexteBT::Classes() const {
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

TCommandeModificationArticle* CommandeClasse(TNetXi* ANetXi, uint8_t AGenre, const TypeClasseT& AClasse) {
  return new TCommandeModificationArticle(ANetXi, AGenre, TArticleNetXiSerialise::CreerDepuisArticle(ANetXi, &AClasse));
}
