#include "app/shell/search/ProductLookups.h"

#include "app/shell/search/ProductPartSearchDialog.h"
#include "app/shell/search/ProductPartialNameSearchDialog.h"
#include "app/shell/search/ProductPartialSkuSearchDialog.h"
#include "db/IDatabase.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelMessageBox.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/RecordRecordset.h"

namespace {

// A picker runs over its parent, or over the main window when the caller names none.
kelComponent* ownerOf(kelComponent* parent) {
    return parent != nullptr ? parent : getApplication().getMainWindow();
}

// The product's units of the wanted stock state: how many, and the serial number of the first.
int64_t countParts(const kelString& productKey, const kelString& stockOperator, kelString& firstSerial) {
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"ProductID", u"=", productKey)) return 0;
    if (!stockOperator.isEmpty() && !recordset.AddFilter(u"IsInStock", stockOperator, u"N")) return 0;
    int64_t count = 0;
    if (!recordset.Open(ProductPart::TableName(), u"SerialNumber", 1) || !recordset.GetRowCount(count))
        return 0;
    if (count > 0 && recordset.MoveFirst()) recordset.GetValue(u"SerialNumber", firstSerial);
    return count;
}

// forReturn 0 offers the units in stock, 1 those out of stock.
int32_t findPart(kelComponent* parent, const kelString& productKey, ProductPart& part, int32_t& cancelled,
                 int32_t forReturn) {
    cancelled = 0;
    part.Reset();
    kelString serial;
    if (countParts(productKey, kelString(), serial) == 0) return 1;
    const int64_t offered = countParts(productKey, forReturn ? u"=" : u"<>", serial);
    const kelString none = forReturn ? kelString(u"No serial number of this product has been sold")
                                     : kelString(u"No serial number of this product is in stock");
    if (offered == 0) {
        showWarningMessage(parent, none, u"Serial Number");
        return 0;
    }
    const bool picked = offered > 1;
    if (picked) {
        ProductPartSearchDialog picker(productKey, forReturn ? 0 : 1);
        if (forReturn) picker.AddPresetFilter(u"IsInStock", u"=", u"N", 0);
        picker.doModal(ownerOf(parent));
        kelString display;
        serial = kelString();
        if (!picker.GetSelection(serial, display) || serial.isEmpty()) {
            cancelled = 1;
            return 0;
        }
    }
    if (!part.FindByProductIDAndSerialNumber(productKey, serial)) return 0;
    // The picker's "Show All" lists every unit; one of the other stock state is not offered.
    if (picked && part.IsInStock == (forReturn != 0)) {
        part.Reset();
        showWarningMessage(parent,
                           forReturn ? kelString(u"The selected serial number is in stock")
                                     : kelString(u"The selected serial number is not in stock"),
                           u"Serial Number");
        return 0;
    }
    return 1;
}

} // namespace

int32_t FindProductBySkuOrName(kelComponent* parent, const kelString& sku, const kelString& name,
                               Product& product, int32_t& cancelled) {
    cancelled = 0;
    if (sku.isEmpty() && name.isEmpty()) return 0;
    {
        RecordRecordset recordset;
        const bool filtered = sku.isEmpty() ? recordset.AddFilter(u"Name", u"contains", name)
                                            : recordset.AddFilter(u"Sku", u"contains", sku);
        if (!filtered || !recordset.Open(Product::TableName())) return 0;
        // None, one or several: the rows the open found tell, without counting them all.
        int64_t found = 0;
        int32_t complete = 0;
        recordset.Database().RecordsetGetRowsFound(recordset.Id(), found, complete);
        if (found <= 0) return 0;
        // The row matched, as itself: products without a Sku, or sharing one, load as themselves.
        if (found == 1 && complete) {
            if (!recordset.MoveFirst()) return 0;
            return product.Load(recordset.Id());
        }
    }
    kelString key, display;
    if (!sku.isEmpty()) {
        ProductPartialSkuSearchDialog picker(sku);
        picker.doModal(ownerOf(parent));
        picker.GetSelection(key, display);
    } else {
        ProductPartialNameSearchDialog picker(name);
        picker.doModal(ownerOf(parent));
        picker.GetSelection(key, display);
    }
    if (key.isEmpty()) {
        cancelled = 1;
        return 0;
    }
    return product.FindByKeluid(key);
}

int32_t FindProductPartBySerial(kelComponent* parent, const kelString& productKey, ProductPart& part,
                                int32_t& cancelled) {
    return findPart(parent, productKey, part, cancelled, 0);
}

int32_t FindProductPartBySerialForReturn(kelComponent* parent, const kelString& productKey, ProductPart& part,
                                         int32_t& cancelled) {
    return findPart(parent, productKey, part, cancelled, 1);
}
