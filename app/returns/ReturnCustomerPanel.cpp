/*
 * Shows a customer's contact details, looked up by key, in fields that cannot be typed into. The
 * constructor builds the fields from one table of field and hint, ShowCustomer tells walk-in,
 * found and unknown keys apart, and Clear serves the cases where earlier text has to go.
 */
#include "app/returns/ReturnCustomerPanel.h"

#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/Customer.h"

ReturnCustomerPanel::ReturnCustomerPanel(const kelString& title) {
    if (!title.isEmpty()) setBorderTitle(title);
    const struct {
        kelTextField* field;
        const char16_t* hint;
    } fields[] = {{&customerNameField, u"Customer Name"},
                  {&addressLine1Field, u"Address Line 1"},
                  {&addressLine2Field, u"Address Line 2"},
                  {&telephoneField, u"Telephone"}};
    addColumn(stretch, -1);
    addColumn(stretch, -1);
    int32_t row = 0;
    for (const auto& f : fields) {
        f.field->setPlaceholder(f.hint);
        f.field->setEnabled(0);
        f.field->setAlignment(kelAlignment::centre);
        addRow(stretch, -1);
        add(f.field, 0, row++, 2, 1);
    }
}

void ReturnCustomerPanel::ShowCustomer(const kelString& customerKey) {
    if (customerKey.isEmpty()) return;
    kelString walkIn;
    kelApplication::getWalkInCustomerKey(walkIn);
    if (customerKey.equalsIgnoreCase(walkIn)) {
        // Only the name is set afterwards, so without this the address and telephone of the
        // customer shown before would stay.
        Clear();
        customerNameField.setText(u"Walk-in Customer");
        return;
    }
    Customer customer;
    if (!customer.FindByKeluid(customerKey)) {
        Clear();
        return;
    }
    // All four fields are overwritten, so this path needs no Clear.
    customerNameField.setText(customer.Name);
    addressLine1Field.setText(customer.AddressLine1);
    addressLine2Field.setText(customer.AddressLine2);
    telephoneField.setText(customer.Telephone);
}

void ReturnCustomerPanel::Clear() {
    for (kelTextField* field : {&customerNameField, &addressLine1Field, &addressLine2Field, &telephoneField})
        field->setText(kelString());
}
