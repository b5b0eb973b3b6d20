#include "verification/import/RessourcesImport.h"

// ImportateursReference
const TResourceString rsImportSansIndexCle{"import.SansIndexCle", u"%s : la table %s n'a pas d'index sur sa clé"};
const TResourceString rsImportSansChamp{"import.SansChamp", u"%s : la table %s n'a pas de champ %s"};
const TResourceString rsImportSansIndexPredefinis{"import.SansIndexPredefinis",
                                                  u"%s : la table %s n'indexe pas ses articles prédéfinis"};
const TResourceString rsImportTableSourceIncompatible{
    "import.TableSourceIncompatible", u"%s : la table %s du carnet de notes n'a pas les articles de %s"};

// ComparateurTableXi, IndexComparaisonChamps, ComparateursBases
const TResourceString rsComparaisonAucuneCorrespondance{
    "import.ComparaisonAucuneCorrespondance",
    u"Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d"};
const TResourceString rsComparaisonArticleSourceInexistant{"import.ComparaisonArticleSourceInexistant",
                                                           u"Table source : article numéro %d inexistant"};
const TResourceString rsComparaisonErreurSurArticle{"import.ComparaisonErreurSurArticle", u"Erreur sur l'article d'"};
const TResourceString rsComparaisonReferenceNonTrouvee{"import.ComparaisonReferenceNonTrouvee",
                                                       u"Référence non trouvée : "};
const TResourceString rsComparaisonExceptionTranslation{
    "import.ComparaisonExceptionTranslation", u"Exception déclenchée lors de la translation des references :"};
const TResourceString rsComparaisonAucunArticleDest{"import.ComparaisonAucunArticleDest",
                                                    u"Table dest : aucun article correspondant à "};
const TResourceString rsComparaisonTitreTable{"import.ComparaisonTitreTable", u"Table [%s]"};
const TResourceString rsComparaisonNombresArticles{
    "import.ComparaisonNombresArticles",
    u"Les deux tables n'ont pas le même nombre d'articles : Table source : %d -> Table dest : %d"};
const TResourceString rsComparaisonArticlesDifferents{
    "import.ComparaisonArticlesDifferents", u"Les articles d'ident %d et %d sont différents : (Article Source : %s)"};
const TResourceString rsComparaisonChampsDifferents{"import.ComparaisonChampsDifferents", u"Champs différents"};
const TResourceString rsComparaisonTableDestinationInconnue{
    "import.ComparaisonTableDestinationInconnue",
    u"Aucune table de la base destination ne correspond à la table %s (numéro %d tenu par ident)"};
const TResourceString rsComparaisonRechercheEnCours{
    "import.ComparaisonRechercheEnCours",
    u"L'article numéro %d de la table %s est déjà recherché : ses références forment un cycle"};
const TResourceString rsIndexComparaisonChampSansComparaison{
    "import.IndexComparaisonChampSansComparaison", u"Index de comparaison de la table %s : le champ %s n'a pas de comparaison"};
const TResourceString rsComparaisonNonPreparee{
    "import.ComparaisonNonPreparee", u"Comparateur de la table %s : recherche d'article sans comparaison préparée"};

// GestionnaireResultatVerrouillageFichier
const TResourceString GestionnaireResultatVerrouillageFichier_RS_BaseEnCoursUtilisation{
    "import.GestionnaireResultatVerrouillageFichier_RS_BaseEnCoursUtilisation",
    u"la base %s est en cours d'utilisation."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_FichiersEnCoursUtilisation{
    "import.GestionnaireResultatVerrouillageFichier_RS_FichiersEnCoursUtilisation",
    u"%d/%d fichiers de la base %s sont en cours d'utilisation."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_BaseLectureSeule{
    "import.GestionnaireResultatVerrouillageFichier_RS_BaseLectureSeule", u"la base %s est en lecture seule."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_FichiersLectureSeule{
    "import.GestionnaireResultatVerrouillageFichier_RS_FichiersLectureSeule",
    u"%d/%d fichiers de la base %s sont en lecture seule."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_DroitsEcritureFichier{
    "import.GestionnaireResultatVerrouillageFichier_RS_DroitsEcritureFichier",
    u"Vous ne possédez pas les droits permettant d'écrire le fichier %s"};

// ImportTessarin, ServiceImportTessarin
const TResourceString rsImportEchecLectureBaseTessarin{"import.EchecLectureBaseTessarin",
                                                       u"Echec de lecture de la base Tessarin %s"};
const TResourceString rsImportErreurImporter{"import.ErreurImporter", u"Erreur dans TImportTessarin.Importer"};
const TResourceString rsImportErreurSupprimerArticles{"import.ErreurSupprimerArticles",
                                                      u"Erreur dans TImportTessarin.SupprimerArticlesSupprimesTessarin"};
const TResourceString rsImportErreurImporterBase{"import.ErreurImporterBase",
                                                 u"Erreur dans TImportTessarin.ImporterBase"};
const TResourceString rsImportErreurPostTraitement{"import.ErreurPostTraitement",
                                                   u"Erreur Post traitement Import base\r\n Tessarin"};
const TResourceString rsImportExceptionTraitementImportation{"import.ExceptionTraitementImportation",
                                                             u"Exception dans TImportTessarin.TraitementImportation"};
const TResourceString rsImportExceptionSupprimerArticles{
    "import.ExceptionSupprimerArticles", u"Exception dans TImportTessarin.SupprimerArticlesSupprimesTessarin"};
const TResourceString rsImportErreurSupprimerArticlesTable{"import.ErreurSupprimerArticlesTable",
                                                           u"Erreur dans SupprimerArticlesSupprimesTessarin, Table %s"};
const TResourceString rsImportErreurSurTable{"import.ErreurSurTable", u"Erreur sur la table %s"};
const TResourceString rsImportExceptionImporterBaseTable{"import.ExceptionImporterBaseTable",
                                                         u"Exception dans TImportTessarin.ImporterBase table %s"};
const TResourceString rsImportExceptionImporterDonneesTable{"import.ExceptionImporterDonneesTable",
                                                            u"Exception dans TImportTessarin.ImporterDonneesTable %s"};
const TResourceString rsImportErreurSurArticle{"import.ErreurSurArticle", u"Erreur sur l'article %d"};
const TResourceString rsImportBaseCouranteInvalide{"import.BaseCouranteInvalide",
                                                   u"La base courante n'est pas une base scolaire chargée"};
const TResourceString rsImportBaseAuxiliaireNonCreee{"import.BaseAuxiliaireNonCreee",
                                                     u"La base du carnet de notes n'a pas pu être créée"};
